# Fails when a file includes a header from a layer above its own. The layers are the tables of ARCHITECTURE.md whose
# first column names folders or files of src/: each row is a layer, highest first, and what shares a row is one layer.
# A file belongs to the deepest folder (or to the very file) that a table names, and so does the header that it
# includes. Where a later table names both, as the engine's own table names its folders, that table judges; otherwise
# the one before it does. The engine's tests, and what they are built on, count as the engine's umbrella header, so they
# may use all of the engine and nothing of the game.
#
#     cmake -DSOURCE_DIR=<checkout> -DSTAMP=<file to touch> -P CheckLayers.cmake

file(STRINGS ${SOURCE_DIR}/ARCHITECTURE.md lines)
set(table 0)
set(rank 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^\\| `")
        if(rank GREATER 0)
            math(EXPR table "${table} + 1")
            set(rank 0)
        endif()
        continue()
    endif()
    string(REGEX REPLACE "^\\| ([^|]*)\\|.*" "\\1" first "${line}")
    string(REGEX MATCHALL "`[A-Za-z/.]+`" names "${first}")
    math(EXPR rank "${rank} + 1")
    foreach(name IN LISTS names)
        string(REPLACE "`" "" name "${name}")
        if(EXISTS ${SOURCE_DIR}/src/${name})
            # Rows are read highest first, so a smaller number lies higher.
            set(rank_${table}_${name} ${rank})
        endif()
    endforeach()
endforeach()
set(last_table ${table})

# The file itself or its deepest folder, where the table names one; "" otherwise.
function(layer_of path table result)
    set(place ${path})
    while(place)
        if(DEFINED rank_${table}_${place})
            set(${result} ${place} PARENT_SCOPE)
            return()
        endif()
        get_filename_component(place ${place} DIRECTORY)
    endwhile()
    set(${result} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp
     ${SOURCE_DIR}/tests/engine/*.cpp)
# What the engine's tests are built on.
foreach(support tests/support/WorldTest.h tests/support/Samples.h)
    if(EXISTS ${SOURCE_DIR}/${support})
        list(APPEND sources ${support})
    endif()
endforeach()
set(climbs "")
foreach(source IN LISTS sources)
    if(source MATCHES "^tests/")
        set(place engine/Engine.h)
    else()
        string(REGEX REPLACE "^src/" "" place ${source})
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${include}")
        foreach(table RANGE ${last_table} 0 -1)
            layer_of(${place} ${table} from)
            layer_of(${header} ${table} to)
            if(from AND to)
                if(rank_${table}_${to} LESS rank_${table}_${from})
                    list(APPEND climbs "${source} includes ${header}, which lies above `${from}`")
                endif()
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(climbs)
    list(JOIN climbs "\n  " message)
    message(FATAL_ERROR "Headers include downwards only (see ARCHITECTURE.md):\n  ${message}")
endif()
file(TOUCH ${STAMP})
