# The layers of ARCHITECTURE.md, held to by the build. Each row of its first table is a library made with
# layer_library(), which links only the rows below it; CMake stops when a row and a library differ, or when a file of
# src/ stands in no row. Every compile then has cmake/CheckLayers.cmake judge the headers that the compiler itself
# opened, each header of src/ is judged alone the same way, and each library is linked whole over only the libraries
# below it, so that the linker names what it needs from above.

include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
# Cached, for the functions below are called from other folders too.
set(LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake CACHE INTERNAL "")
set(LAYER_COMPILE ${CMAKE_CURRENT_LIST_DIR}/CheckedCompile.sh CACHE INTERNAL "")
set(LAYER_RANKS ${CMAKE_BINARY_DIR}/layers/ranks.cmake CACHE INTERNAL "")

read_layer_tables(${CMAKE_SOURCE_DIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ARCHITECTURE.md)

# What the check reads at build time. It is rewritten only when the tables change, and everything that it judged is
# judged again then.
set(ranks "set(last_table ${last_table})\n")
get_cmake_property(variables VARIABLES)
foreach(variable IN LISTS variables)
    if(variable MATCHES "^rank_[0-9]+_")
        string(APPEND ranks "set(${variable} ${${variable}})\n")
    endif()
endforeach()
file(WRITE ${LAYER_RANKS}.new "${ranks}")
file(COPY_FILE ${LAYER_RANKS}.new ${LAYER_RANKS} ONLY_IF_DIFFERENT)

file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*.h
     ${CMAKE_SOURCE_DIR}/src/*.cpp)
set(strays "")
foreach(file IN LISTS layered_files)
    layer_of(${file} 0 layer)
    if(NOT layer)
        list(APPEND strays "src/${file} stands in no row of ARCHITECTURE.md's layers")
    endif()
endforeach()
if(strays)
    list(JOIN strays "\n  " strays)
    message(FATAL_ERROR "Every file of src/ belongs to a layer:\n  ${strays}")
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/main.cpp CONTENT "int main() { return 0; }\n")

# Judges every compile of the target whose source lies under the given folder of the checkout, as a file of the named
# layer (src/'s own path where none is named).
function(check_layers_of target under as)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
        ${LAYER_COMPILE} ${CMAKE_COMMAND} ${LAYER_CHECK} -DRANKS=${LAYER_RANKS} -DROOT=${CMAKE_SOURCE_DIR}
        -DUNDER=${under} -DAS=${as} -- ${CMAKE_CXX_COMPILER_LAUNCHER})
endfunction()

function(layer_mismatch fault)
    message(FATAL_ERROR "The rows of ARCHITECTURE.md's layers are the libraries:\n  ${fault}")
endfunction()

# The library of the row that names exactly the given folders, over the libraries of lower rows that OVER names, which
# are made before it.
function(layer_library name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;OVER")
    list(SORT layer_FOLDERS)
    set(row "")
    set(index 0)
    foreach(candidate IN LISTS layer_rows)
        string(REPLACE "," ";" names ${candidate})
        list(SORT names)
        if(names STREQUAL layer_FOLDERS)
            set(row ${candidate})
            break()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    if(NOT row)
        list(JOIN layer_FOLDERS "`, `" folders)
        layer_mismatch("the library ${name} is made of `${folders}`, which no row names alone")
    endif()
    foreach(below IN LISTS layer_OVER)
        get_property(below_index GLOBAL PROPERTY layer_index_${below})
        if("${below_index}" STREQUAL "" OR below_index LESS_EQUAL index)
            layer_mismatch("the library ${name} links ${below}, which is no library of a lower row made before it")
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY layer_index_${name} ${index})
    set_property(GLOBAL PROPERTY layer_library_${index} ${name})

    # A file belongs to the deepest folder that the table names, so a row for a folder inside another takes its files.
    set(sources "")
    set(headers "")
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/${folder}/*.h
             ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
        foreach(file IN LISTS files)
            layer_of(${file} 0 layer)
            if(NOT layer IN_LIST layer_FOLDERS)
                continue()
            elseif(file MATCHES "\\.h$")
                list(APPEND headers ${file})
            elseif(NOT file MATCHES "(^|/)main\\.cpp$")
                list(APPEND sources ${CMAKE_SOURCE_DIR}/src/${file})
            endif()
        endforeach()
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${layer_OVER})
    check_layers_of(${name} src "")
    set_source_files_properties(${sources} TARGET_DIRECTORY ${name} PROPERTIES OBJECT_DEPENDS
                                "${LAYER_RANKS};${LAYER_CHECK}")

    # Each header alone, with the library's own include folders and definitions.
    set(includes "$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>")
    set(definitions "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
    set(stamps "")
    foreach(header IN LISTS headers)
        set(stamp ${CMAKE_BINARY_DIR}/layers/${header}.checked)
        add_custom_command(
            OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -DRANKS=${LAYER_RANKS} -DROOT=${CMAKE_SOURCE_DIR} -DHEADER=src/${header}
                    -DSTAMP=${stamp} "-DCOMPILE=${CMAKE_CXX_COMPILER};-std=c++${CMAKE_CXX_STANDARD};$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>;$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
                    -P ${LAYER_CHECK}
            DEPENDS ${CMAKE_SOURCE_DIR}/src/${header} ${LAYER_RANKS} ${LAYER_CHECK}
            DEPFILE ${stamp}.d
            COMMENT "Checking the layer of src/${header}"
            VERBATIM)
        list(APPEND stamps ${stamp})
    endforeach()
    add_custom_target(${name}-headers ALL DEPENDS ${stamps})

    # Linked whole over only what lies below, the library shows any symbol that it needs from above.
    add_executable(${name}-alone ${CMAKE_BINARY_DIR}/layers/main.cpp)
    target_link_libraries(${name}-alone PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
    set_property(TARGET ${name}-alone PROPERTY RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
    set_property(TARGET ${name}-alone PROPERTY CXX_LINKER_LAUNCHER ${LAYER_COMPILE} ${CMAKE_COMMAND} ${LAYER_CHECK}
                 -DROOT=${CMAKE_SOURCE_DIR} -DLIBRARY=${name} --)
endfunction()

# At the end of the folder that made the libraries: every row has one.
function(check_every_row_has_a_library)
    set(index 0)
    foreach(row IN LISTS layer_rows)
        get_property(library GLOBAL PROPERTY layer_library_${index})
        if(NOT library)
            string(REPLACE "," "`, `" row ${row})
            layer_mismatch("the row `${row}` is no library")
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
endfunction()
cmake_language(DEFER CALL check_every_row_has_a_library)
