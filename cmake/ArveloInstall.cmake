# Arvelo lives in a folder of its own: the executable with its Help and
# translations beside it, as it finds them at run time, and a launcher in bin/.
include(GNUInstallDirs)
set(ARVELO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/arvelo)

install(TARGETS Arvelo RUNTIME DESTINATION ${ARVELO_INSTALL_DIR})
# The network module, which Arvelo loads from beside itself for the update check.
install(TARGETS arvelo_network LIBRARY DESTINATION ${ARVELO_INSTALL_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Help ${CMAKE_BINARY_DIR}/translations
        DESTINATION ${ARVELO_INSTALL_DIR} OPTIONAL)

configure_file(${CMAKE_CURRENT_LIST_DIR}/arvelo-launcher.in
               ${CMAKE_BINARY_DIR}/arvelo-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/arvelo-launcher
        DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME arvelo)

# The desktop entry and the application icon, where desktops look for them.
set(_icons ${PROJECT_SOURCE_DIR}/resources/icons)
install(FILES ${PROJECT_SOURCE_DIR}/resources/arvelo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 256)
    install(FILES ${_icons}/hicolor/${size}x${size}/apps/arvelo.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${_icons}/arvelo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
