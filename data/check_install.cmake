# Installs a build into a scratch prefix and checks what a desktop needs of the tree: the two
# programs, the menu entry and the AppStream file, each accepted by its validator, the icon at
# every size of the hicolor theme, each PNG really that size, the manual pages and documents, and
# the solver's opening book.
#   BUILD_DIR   the build to install
#   PREFIX      the scratch prefix, emptied first
#   APP_ID      the application id the files are named after
#   ICON_SIZES  the icon sizes, as a CMake list
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}): ${errors}")
endif()

set(desktop_file ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo_file ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(program kolomix kolomix-engine)
    if(NOT EXISTS ${PREFIX}/bin/${program} OR IS_DIRECTORY ${PREFIX}/bin/${program})
        message(FATAL_ERROR "not installed: bin/${program}")
    endif()
endforeach()
foreach(file ${desktop_file} ${metainfo_file} ${PREFIX}/share/man/man6/kolomix.6.gz
             ${PREFIX}/share/man/man6/kolomix-engine.6.gz ${PREFIX}/share/doc/kolomix/copyright
             ${PREFIX}/share/doc/kolomix/changelog.gz ${PREFIX}/share/kolomix/kolomix.book)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The solver's opening book, where the installed kolomix-engine finds it: the empty board's
# seven columns come from the book, without a search.
execute_process(COMMAND ${PREFIX}/bin/kolomix-engine --solve //////
                OUTPUT_VARIABLE answer ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT answer MATCHES "\"book\":true")
    message(FATAL_ERROR "the installed kolomix-engine answers without its book: ${answer}${errors}")
endif()

# A PNG keeps its width and height as big-endian 32-bit numbers at bytes 16 to 23.
foreach(size IN LISTS ICON_SIZES)
    set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "not installed: ${icon}")
    endif()
    file(READ ${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (${width} x ${height})")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT DESKTOP_FILE_VALIDATE)
    message(FATAL_ERROR "desktop-file-validate not found (Debian package desktop-file-utils)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_file}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects ${desktop_file}:\n${output}")
endif()
message(STATUS "desktop-file-validate: accepted ${output}")

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo_file}
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "appstreamcli rejects ${metainfo_file}:\n${output}")
    endif()
    message(STATUS "appstreamcli: ${output}")
else()
    message(STATUS "appstreamcli not found: the AppStream file is not validated")
endif()
