# Fails on any include that points against the order of the layers, lowest first:
#   engine/solver/  nothing of ours outside itself
#   engine/reference/  itself and engine/: what only the tests and benchmarks link
#   engine/         itself (with engine/solver/), never engine/reference/
#   storage/        itself: how the program keeps its files
#   halloffame/     itself and storage/
#   game/           itself, engine/, halloffame/ and storage/
#   statistics/     itself, storage/ and game/ (the recorder it implements)
#   ui/             itself and everything below it
#   app/            anything
# text/ (translatable.h, which marks texts for translation, and printable.h, which quotes input
# in messages), header-only and without Qt, may be included from every layer, and nothing below ui/ includes Qt. Our includes name their file from the top of the tree,
# or a file beside the includer.
#   SOURCE_DIR  the top of the tree

cmake_minimum_required(VERSION 3.25)

set(layers engine/solver engine/reference engine storage halloffame game statistics ui app)
set(allowed_engine/solver engine/solver)
set(allowed_engine/reference engine)
set(allowed_engine engine)
set(allowed_storage storage)
set(allowed_halloffame halloffame storage)
set(allowed_game game engine halloffame storage)
set(allowed_statistics statistics storage game)
set(allowed_ui ui statistics game engine halloffame storage)
set(allowed_app app ui statistics game engine halloffame storage)
set(ours engine storage game halloffame statistics ui app text bench tests)

# The layer of `path` (relative to the top), or "" outside every layer.
function(layer_of path result)
    foreach(layer IN LISTS layers)
        if(path MATCHES "^${layer}/")
            set(${result} ${layer} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
     ${SOURCE_DIR}/storage/*.h ${SOURCE_DIR}/storage/*.cpp
     ${SOURCE_DIR}/halloffame/*.h ${SOURCE_DIR}/halloffame/*.cpp
     ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
     ${SOURCE_DIR}/statistics/*.h ${SOURCE_DIR}/statistics/*.cpp
     ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp
     ${SOURCE_DIR}/text/*.h ${SOURCE_DIR}/text/*.cpp)
foreach(source IN LISTS sources)
    layer_of(${source} layer)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*<(Qt[A-Za-z]*/)?(Q[A-Za-z]*)>")
            set(header ${CMAKE_MATCH_2})
            if(NOT layer MATCHES "^(ui|app)$")
                list(APPEND failures "${source}: includes Qt (<${header}>) below ui/")
            endif()
            continue()
        endif()
        if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
            continue()
        endif()
        set(target ${CMAKE_MATCH_1})
        if(target MATCHES "^text/[^/]*\\.h$")
            continue()
        endif()
        string(REGEX MATCH "^[^/]*" top "${target}")
        if(NOT top IN_LIST ours OR NOT target MATCHES "/")
            # A file beside the includer, as a self-contained folder names its own headers.
            get_filename_component(folder ${source} DIRECTORY)
            if(NOT EXISTS ${SOURCE_DIR}/${folder}/${target})
                list(APPEND failures "${source}: \"${target}\" is neither beside it nor named from the top")
                continue()
            endif()
            set(target ${folder}/${target})
        endif()
        layer_of(${target} target_layer)
        if(layer STREQUAL "")
            continue()  # text/ itself: only its one Qt-free header is checked above
        endif()
        # The reference library is a layer of its own that the product never links.
        if(target_layer STREQUAL "engine/reference" AND NOT layer STREQUAL "engine/reference")
            list(APPEND failures "${source}: only the tests and benchmarks include \"${target}\"")
            continue()
        endif()
        set(fits FALSE)
        foreach(allowed IN LISTS allowed_${layer})
            if(target MATCHES "^${allowed}/")
                set(fits TRUE)
            endif()
        endforeach()
        if(NOT fits)
            list(APPEND failures "${source}: ${layer}/ must not include \"${target}\"")
        endif()
    endforeach()
endforeach()

list(LENGTH sources checked)
if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "includes against the layers:\n${report}")
endif()
message(STATUS "${checked} files follow the layers")
