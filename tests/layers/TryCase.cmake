# Builds the tree of two layers with one case laid over it: a folder of files, or lines put at the head of
# src/low/Low.cpp. A refused build is built once more, which must refuse it again.
#
#     cmake -DBRINDLECOVE=<checkout> -DWORK=<folder to build in> [-DOVERLAY=<folder>] [-DPLANT=<file of lines>]
#           -P TryCase.cmake

file(REMOVE_RECURSE ${WORK})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/tree/ DESTINATION ${WORK})
if(OVERLAY)
    file(COPY ${OVERLAY}/ DESTINATION ${WORK})
endif()
if(PLANT)
    file(READ ${PLANT} lines)
    file(READ ${WORK}/src/low/Low.cpp source)
    file(WRITE ${WORK}/src/low/Low.cpp "${lines}\n${source}")
endif()

foreach(attempt first second)
    execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -S ${WORK} -B ${WORK}/build -DBRINDLECOVE=${BRINDLECOVE}
                            RESULT_VARIABLE status)
    if(status EQUAL 0)
        execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE status)
    endif()
    if(status EQUAL 0 AND attempt STREQUAL "first")
        return()
    elseif(status EQUAL 0)
        message(FATAL_ERROR "The second build let through what the first refused")
    endif()
endforeach()
message(FATAL_ERROR "The build stopped, and stopped again")
