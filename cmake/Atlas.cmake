# The atlas: each SVG sheet is cut by a rule of its own, and the cutouts are then packed onto pages.
pkg_check_modules(ATLAS REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml libpng SDL2_ttf stb)
find_file(GAME_FONT Mplus2-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(GAME_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-mplus NO_DEFAULT_PATH REQUIRED)

find_sources(atlas_sources ${CMAKE_SOURCE_DIR}/tools/atlas)
add_executable(brindlecove-atlas ${atlas_sources})
target_compile_options(brindlecove-atlas PRIVATE -O2)
target_link_libraries(brindlecove-atlas PRIVATE PkgConfig::ATLAS fmt::fmt nlohmann_json::nlohmann_json)

set(cutout_dir ${CMAKE_BINARY_DIR}/cutouts)
file(MAKE_DIRECTORY ${cutout_dir})
configure_file(${GAME_FONT_LICENCE} ${ASSET_DIR}/licences/M-PLUS.txt COPYONLY)

set(cutouts ${cutout_dir}/glyphs.font)
add_custom_command(
    OUTPUT ${cutouts}
    COMMAND brindlecove-atlas font ${GAME_FONT} ${cutouts}
    DEPENDS brindlecove-atlas ${GAME_FONT}
    COMMENT "Baking the font")

set(shared_sheet ${CMAKE_SOURCE_DIR}/assets/art/shared.svg)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.svg)
list(REMOVE_ITEM sheets ${shared_sheet})
foreach(sheet IN LISTS sheets)
    cmake_path(GET sheet STEM LAST_ONLY name)
    set(cutout ${cutout_dir}/${name}.cutout)
    if(cutout IN_LIST cutouts)
        message(FATAL_ERROR "${sheet}: another sheet is also named ${name}")
    endif()
    add_custom_command(
        OUTPUT ${cutout}
        COMMAND brindlecove-atlas cut ${sheet} ${shared_sheet} ${cutout}
        DEPENDS brindlecove-atlas ${sheet} ${shared_sheet}
        COMMENT "Cutting ${name}.svg")
    list(APPEND cutouts ${cutout})
endforeach()

add_custom_command(
    OUTPUT ${ASSET_DIR}/atlas.json
    COMMAND brindlecove-atlas pack ${ASSET_DIR} ${cutouts}
    DEPENDS brindlecove-atlas ${cutouts}
    COMMENT "Packing the atlas")
add_custom_target(atlas ALL DEPENDS ${ASSET_DIR}/atlas.json)
