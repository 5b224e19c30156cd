# The desktop's view of the program: its menu entry, its icon at the sizes the
# icon theme looks for (drawn by makepictures), and its software-centre entry.
set(ORVANTI_DESKTOP_EXEC orvanti-dozel)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/orvanti-dozel.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/orvanti-dozel.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvanti-dozel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES)
foreach(size 16 32 48 64 128)
  list(APPEND ICON_FILES ${ICON_DIR}/${size}x${size}/apps/orvanti-dozel.png)
  install(FILES ${ICON_DIR}/${size}x${size}/apps/orvanti-dozel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
list(APPEND ICON_FILES ${ICON_DIR}/scalable/apps/orvanti-dozel.svg)
install(FILES ${ICON_DIR}/scalable/apps/orvanti-dozel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND makepictures --icons ${ICON_DIR}
  DEPENDS makepictures
  COMMENT "Drawing the program icon for the icon theme")
add_custom_target(icons ALL DEPENDS ${ICON_FILES})
