# The desktop's view of the program: its menu entry and its icon.
set(ORVANTI_DESKTOP_EXEC orvanti-dozel)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/orvanti-dozel.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/orvanti-dozel.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvanti-dozel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The program icon at each size that the pictures target draws.
foreach(size 16 32 48 64)
  install(FILES "${ORVANTI_RESOURCE_DIR}/App ${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME orvanti-dozel.png)
endforeach()
