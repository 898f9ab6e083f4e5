# Fails when a translation misses a text that the program shows, or keeps one it no longer shows:
# collects the texts into a copy of each translation file, as a translator would, and compares.
#   cmake -DSOURCE_DIR=... -DWORK=... -P up_to_date.cmake
file(REMOVE_RECURSE ${WORK})
file(GLOB translations ${SOURCE_DIR}/translations/*.ts)
foreach(translation ${translations})
    get_filename_component(name ${translation} NAME)
    file(COPY ${translation} DESTINATION ${WORK})
    execute_process(COMMAND bash ${SOURCE_DIR}/tools/update_translations.sh ${WORK}/${name}
                            ${SOURCE_DIR}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "collecting the texts for ${name} failed")
    endif()
    execute_process(COMMAND diff -u ${translation} ${WORK}/${name} RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "translations/${name} is not up to date with the program's texts: "
                            "run tools/update_translations.sh translations/${name}")
    endif()
endforeach()
