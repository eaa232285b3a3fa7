# The target `data-files`: the JSON assets, which the game reads as they are written.
file(GLOB_RECURSE data_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*.json)

set(data_files)
foreach(file IN LISTS data_sources)
    add_custom_command(
        OUTPUT ${ASSET_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${file} ${ASSET_DIR}/${file}
        DEPENDS ${CMAKE_SOURCE_DIR}/assets/${file}
        COMMENT "Copying ${file}")
    list(APPEND data_files ${ASSET_DIR}/${file})
endforeach()
add_custom_target(data-files ALL DEPENDS ${data_files})
