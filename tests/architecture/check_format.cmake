# Fails when a C++ file of the tree differs from what clang-format makes of it under the tree's
# .clang-format; `make format` rewrites them.
#   SOURCE_DIR    the top of the tree
#   CLANG_FORMAT  the clang-format program

cmake_minimum_required(VERSION 3.25)

set(globs "")
foreach(folder engine storage game halloffame statistics ui app text bench tests)
    list(APPEND globs ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE sources ${globs})
list(SORT sources)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "not formatted as .clang-format says (make format fixes it):\n${errors}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} files formatted")
