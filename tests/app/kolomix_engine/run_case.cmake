# Runs kolomix-engine once and checks its exit status and standard output.
#   TOOL      the program
#   ARGS      its arguments, separated by ';' as a CMake list
#   INPUT     a file fed to standard input (optional)
#   EXPECTED  a file holding the exact standard output
#   STATUS    the exit status expected
#   STDERR    a regular expression that standard error must match (optional; "^$": nothing)
if(INPUT)
    execute_process(COMMAND ${TOOL} ${ARGS} INPUT_FILE ${INPUT}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
else()
    execute_process(COMMAND ${TOOL} ${ARGS}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
endif()
file(READ ${EXPECTED} expected)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${errors}")
endif()
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "output:\n${output}\nexpected:\n${expected}")
endif()
if(DEFINED STDERR AND NOT errors MATCHES "${STDERR}")
    message(FATAL_ERROR "stderr does not match '${STDERR}':\n${errors}")
endif()
message(STATUS "stderr: ${errors}")
