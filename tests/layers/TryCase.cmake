# Builds the tree of two layers, then lays one case over it, as an edit would: a folder of files, or lines put at the
# head of src/low/Low.cpp. A refused build is built once more, which must refuse it again.
#
#     cmake -DBRINDLECOVE=<checkout> -DWORK=<folder to build in> [-DOVERLAY=<folder>] [-DPLANT=<file of lines>]
#           -P TryCase.cmake

function(build result)
    execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -S ${WORK} -B ${WORK}/build -DBRINDLECOVE=${BRINDLECOVE}
                    RESULT_VARIABLE status)
    if(status EQUAL 0)
        execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE status)
    endif()
    set(${result} ${status} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/tree/ DESTINATION ${WORK})
build(status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The tree does not build as it stands")
endif()

if(OVERLAY)
    # Each file is copied whatever its time (file(COPY) passes over one as old as the file it would replace), and made
    # newer than the build, as an edit is.
    file(GLOB_RECURSE files RELATIVE ${OVERLAY} ${OVERLAY}/*)
    foreach(file IN LISTS files)
        get_filename_component(folder ${WORK}/${file} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(COPY_FILE ${OVERLAY}/${file} ${WORK}/${file})
        file(TOUCH ${WORK}/${file})
    endforeach()
endif()
if(PLANT)
    file(READ ${PLANT} lines)
    file(READ ${WORK}/src/low/Low.cpp source)
    file(WRITE ${WORK}/src/low/Low.cpp "${lines}\n${source}")
endif()
foreach(attempt first second)
    build(status)
    if(status EQUAL 0 AND attempt STREQUAL "first")
        return()
    elseif(status EQUAL 0)
        message(FATAL_ERROR "The second build let through what the first refused")
    endif()
endforeach()
message(FATAL_ERROR "The build stopped, and stopped again")
