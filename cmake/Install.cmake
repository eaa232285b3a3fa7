# `cmake --install` and `cpack`. The installed game looks for its assets in ../share/brindlecove.
set(icon ${CMAKE_BINARY_DIR}/brindlecove.png)
add_custom_command(
    OUTPUT ${icon}
    COMMAND brindlecove-atlas extract ${cutout_dir}/icon.cutout icon/app ${icon}
    DEPENDS atlas ${ASSET_DIR}/atlas.json
    COMMENT "Drawing the icon")
add_custom_target(icon DEPENDS ${icon})
add_dependencies(brindlecove icon)

install(TARGETS brindlecove DESTINATION bin)
install(DIRECTORY ${ASSET_DIR}/ DESTINATION share/brindlecove)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES assets/brindlecove.desktop DESTINATION share/applications)
install(FILES README.md LICENCES.md DESTINATION share/doc/brindlecove)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Brindlecove developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A one-finger battle game with the Monkey King and his buddies")
set(CPACK_PACKAGE_DESCRIPTION "Hire animal buddies, fight through the enemy camps and wear down the guardians.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")
include(CPack)
