# Installs the program as a desktop program (binary, desktop entry, metainfo, themed icons) and
# describes its Debian package.
include(GNUInstallDirs)

set(FARSTRIDE_ICON_SIZES 16 24 32 48 64 128 256)

install(TARGETS farstride RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/app/linux/${FARSTRIDE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/linux/${FARSTRIDE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS FARSTRIDE_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${size}x${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${FARSTRIDE_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME farstride)
set(CPACK_PACKAGE_VENDOR "Farstride developers")
set(CPACK_PACKAGE_CONTACT "Farstride developers <dev@farstride.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "makes the size of a light year tangible")
set(CPACK_PACKAGE_DESCRIPTION
    "How long a car, a rocket, a near-light-speed ship or a warp drive needs for one light year \
and for the trip to the Moon, Pluto or Andromeda, in ordinary and in passenger (time-dilated) \
time, with a do-it-yourself calculator and notes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its X11 platform plugin at run time, and the windows name their font face, so no
# linked library reveals these dependencies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://farstride.org")
include(CPack)
