# Installing: the four programs in PREFIX/bin, the factory data every new project is
# made from in PREFIX/share/milnesta, and the desktop's menu entry, icon and software
# centre metadata. The editor and the factory find their data from their own place
# (PREFIX/bin -> PREFIX/share/milnesta), so the folders are fixed, not configurable.
# `cmake --install build --prefix P` installs; scripts/package makes the Debian package.

# What is installed is what a user runs: the programs lose their debug information
# whether or not the install was asked to strip (the build tree keeps it).
install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP 1)\nendif()")
install(TARGETS milnesta milnesta-tool milnesta-play milnesta-factory RUNTIME DESTINATION bin)
install(DIRECTORY ${MILNESTA_FACTORY_DATA_DIR}/ DESTINATION share/milnesta)
install(DIRECTORY ${MILNESTA_ICON_DIR}/ DESTINATION share/icons/hicolor)

configure_file(packaging/milnesta.desktop.in ${CMAKE_BINARY_DIR}/packaging/${MILNESTA_APP_ID}.desktop @ONLY)
configure_file(packaging/milnesta.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${MILNESTA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${MILNESTA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${MILNESTA_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The Debian package (cpack in a build folder; scripts/package does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME milnesta)
set(CPACK_PACKAGE_VENDOR "The Milnesta developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of a maker for side-view action games")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Milnesta is the editor of a maker for two-dimensional, side-view action games:\n"
    "stages, characters and their flows, the world map and the game database of one\n"
    "game project, with test play in the game program milnesta-play.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Milnesta developers <milnesta@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries the programs link are found by dpkg-shlibdeps; the rest the editor
# needs at run time is named here: Qt's window system plugins and a Japanese font.
# Without a sound font it runs silently.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-japanese-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm")
include(CPack)
