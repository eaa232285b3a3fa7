# Fails when a file in src/ includes a header from a layer above its own. The layers are the tables of ARCHITECTURE.md
# whose first column names folders of src/: each row is a layer, highest first, and the folders that share a row are
# one layer. A file belongs to the deepest folder that a table names, and so does the header it includes; a folder in
# one table may include any layer of a table that names a folder below it, such as `engine/render` including
# `engine/scene`, but nothing above.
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
    string(REGEX MATCHALL "`[a-z/]+`" names "${first}")
    math(EXPR rank "${rank} + 1")
    foreach(name IN LISTS names)
        string(REPLACE "`" "" name "${name}")
        if(NOT IS_DIRECTORY ${SOURCE_DIR}/src/${name})
            continue()
        endif()
        # Rows are read highest first, so a smaller number lies higher.
        set(table_of_${name} ${table})
        set(rank_of_${name} ${rank})
    endforeach()
endforeach()
set(last_table ${table})

# The deepest folder of the table that `path` lies in; "" when none.
function(folder_of path table result)
    get_filename_component(folder ${path} DIRECTORY)
    while(folder)
        if(DEFINED table_of_${folder} AND table_of_${folder} EQUAL table)
            set(${result} ${folder} PARENT_SCOPE)
            return()
        endif()
        get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
    set(${result} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(climbs "")
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${include}")
        # The last table that holds both files judges them, so a table of the engine's folders follows the main one.
        foreach(table RANGE ${last_table} 0 -1)
            folder_of(${source} ${table} from)
            folder_of(${header} ${table} to)
            if(from AND to)
                if(rank_of_${to} LESS rank_of_${from})
                    list(APPEND climbs "src/${source} includes ${header}, which lies above `${from}`")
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
