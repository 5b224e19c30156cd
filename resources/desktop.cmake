# The desktop's view of the program: its menu entry and its icon.
set(ORVANTI_DESKTOP_EXEC orvanti-dozel)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/orvanti-dozel.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/orvanti-dozel.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvanti-dozel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The 48 x 48 program picture that the pictures target draws.
install(FILES "${ORVANTI_RESOURCE_DIR}/App 48.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME orvanti-dozel.png)
