# Makes the books that kolomix-engine must refuse without hanging or taking much memory, in DIR:
# a named pipe, a directory, and a file whose header claims 2^28 entries but holds 800 bytes.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/directory.book)
execute_process(COMMAND mkfifo ${DIR}/pipe.book RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "mkfifo failed: ${status}")
endif()
string(REPEAT "!" 800 body)
file(WRITE ${DIR}/claims_more.book "kolomix-book 2 9 268435456 0123456789abcdef\n${body}")
