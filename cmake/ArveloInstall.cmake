# Arvelo lives in a folder of its own: the executable with its Help and
# translations beside it, as it finds them at run time, and a launcher in bin/.
include(GNUInstallDirs)
set(ARVELO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/arvelo)

install(TARGETS Arvelo RUNTIME DESTINATION ${ARVELO_INSTALL_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Help ${CMAKE_BINARY_DIR}/translations
        DESTINATION ${ARVELO_INSTALL_DIR} OPTIONAL)

configure_file(${CMAKE_CURRENT_LIST_DIR}/arvelo-launcher.in
               ${CMAKE_BINARY_DIR}/arvelo-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/arvelo-launcher
        DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME arvelo)
