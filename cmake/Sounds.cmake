# The target `sounds`: one Ogg file for each score and recipe under assets/audio.
find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(make_sound ${CMAKE_SOURCE_DIR}/tools/sounds/make-sound)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS assets/audio/*.abc assets/audio/*.sox)

set(sound_files)
foreach(source IN LISTS sound_sources)
    cmake_path(GET source STEM name)
    set(output ${ASSET_DIR}/sounds/${name}.ogg)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${make_sound} ${source} ${SOUNDFONT} ${output}
        DEPENDS ${source} ${make_sound}
        COMMENT "Making the sound ${name}"
        VERBATIM)
    list(APPEND sound_files ${output})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_files})

find_file(SOUNDFONT_LICENCE copyright PATHS /usr/share/doc/fluidr3mono-gm-soundfont NO_DEFAULT_PATH REQUIRED)
configure_file(${SOUNDFONT_LICENCE} ${ASSET_DIR}/licences/FluidR3Mono.txt COPYONLY)
