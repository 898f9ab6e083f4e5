# Runs kolomix-engine with a bad solver request and checks that it refuses it: exit status 2,
# nothing on standard output, and standard error naming the fault.
#   TOOL     the program
#   ARGS     its arguments, separated by ';' as a CMake list
#   MESSAGE  the text standard error must hold
execute_process(COMMAND ${TOOL} ${ARGS}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, expected 2; stderr: ${errors}")
endif()
if(NOT output STREQUAL "")
    message(FATAL_ERROR "output on a bad request:\n${output}")
endif()
string(FIND "${errors}" "error: ${MESSAGE}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "stderr:\n${errors}\nexpected it to hold:\nerror: ${MESSAGE}")
endif()
