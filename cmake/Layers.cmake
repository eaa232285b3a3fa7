# Headers include downwards only. This fails the build on a quoted include that climbs: `LAYERS` names the folders
# below `ROOT`, bottom first, and "." the files directly in it. A file may include from its own layer and those below,
# a file of `TOP` from every layer, and nothing may include `UMBRELLA`, which gathers them all for what lies above.
# Outside `ROOT` only `ALSO` may be included, from `TOP`.
function(keep_layers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT;UMBRELLA" "LAYERS;TOP;ALSO")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${arg_ROOT}/*.h ${arg_ROOT}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers)
    set(settings ${CMAKE_CURRENT_BINARY_DIR}/${name}-layers.cmake)
    set(text "")
    foreach(setting ROOT UMBRELLA LAYERS TOP ALSO)
        string(APPEND text "set(${setting} \"${arg_${setting}}\")\n")
    endforeach()
    file(CONFIGURE OUTPUT ${settings} CONTENT "${text}set(FILES \"${files}\")\n")
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSETTINGS=${settings} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${arg_TOP} ${settings} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking that ${name} includes downwards only"
        VERBATIM)
    add_custom_target(${name}-layers DEPENDS ${stamp})
    add_dependencies(${name} ${name}-layers)
endfunction()
