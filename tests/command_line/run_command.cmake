# Runs a program once and checks its exit status and what it printed.
#   PROGRAM   the program
#   ARGS      its arguments, separated by ';' as a CMake list
#   STATUS    the exit status expected
#   STDOUT    a regular expression that standard output must match; empty: nothing printed
#   STDERR    the same for standard error
execute_process(COMMAND ${PROGRAM} ${ARGS}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${output}\nstderr:\n${errors}")
endif()
foreach(stream stdout stderr)
    if(stream STREQUAL "stdout")
        set(text "${output}")
        set(pattern "${STDOUT}")
    else()
        set(text "${errors}")
        set(pattern "${STDERR}")
    endif()
    if(pattern STREQUAL "" AND NOT text STREQUAL "")
        message(FATAL_ERROR "${stream} should be empty:\n${text}")
    endif()
    if(NOT pattern STREQUAL "" AND NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${stream} does not match '${pattern}':\n${text}")
    endif()
endforeach()
