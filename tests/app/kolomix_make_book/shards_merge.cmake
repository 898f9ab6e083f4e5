# The book of the games after one opening, built once in one run and once in two shards run
# through GNU parallel and merged: the two books are the same, byte for byte. A shard run again
# changes nothing, a merge refuses shards that have not finished, and neither writes over a file
# that is no book.
#   TOOL      kolomix-make-book
#   PARALLEL  GNU parallel
#   WORK      a directory of the test's own, emptied first
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# 35 positions of 13 discs, each solved in milliseconds.
set(book_of --after 44444433333 --depth 13 --threads 1 --table-mb 4)

function(run expected_status)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "${ARGN}\nexit status ${status}, expected ${expected_status}\n"
                            "${output}${errors}")
    endif()
    set(errors "${errors}" PARENT_SCOPE)
endfunction()
function(expect_same first second)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${first} ${WORK}/${second}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${first} and ${second} differ")
    endif()
endfunction()

run(0 ${TOOL} ${book_of} one.book)
run(0 ${PARALLEL} --will-cite --halt now,fail=1 --jobs 2
    ${TOOL} ${book_of} --progress two.progress --shard {}/2 two.book ::: 1 2)
run(0 ${TOOL} ${book_of} --progress two.progress --merge 2 two.book)
expect_same(one.book two.book)

# Run again, a finished shard finds every score in its file and adds nothing to it.
file(READ ${WORK}/two.progress.2-of-2 finished)
run(0 ${TOOL} ${book_of} --progress two.progress --shard 2/2 two.book)
file(READ ${WORK}/two.progress.2-of-2 again)
if(NOT again STREQUAL finished)
    message(FATAL_ERROR "shard 2 of 2 changed its file when run again")
endif()
run(0 ${TOOL} ${book_of} --progress two.progress --merge 2 merged-again.book)
expect_same(one.book merged-again.book)

# A shard cut short: its file lacks the last score, and the merge writes nothing.
string(REGEX REPLACE "[0-9]+ -?[0-9]+\n$" "" cut "${finished}")
file(WRITE ${WORK}/two.progress.2-of-2 "${cut}")
run(1 ${TOOL} ${book_of} --progress two.progress --merge 2 unfinished.book)
if(NOT errors MATCHES "a shard has not finished: 1 of the positions of 13 discs" OR EXISTS ${WORK}/unfinished.book)
    message(FATAL_ERROR "a merge of an unfinished shard: ${errors}")
endif()

# A BOOK that is there but no book stops a shard and a merge alike, and stays as it was.
file(WRITE ${WORK}/other.book "not a book\n")
run(1 ${TOOL} ${book_of} --progress other.progress --shard 1/2 other.book)
run(1 ${TOOL} ${book_of} --progress two.progress --merge 2 other.book)
file(READ ${WORK}/other.book other)
if(NOT errors MATCHES "not an opening book of this program" OR NOT other STREQUAL "not a book\n")
    message(FATAL_ERROR "a build over a file that is no book: ${errors}")
endif()
