# The desktop's view of the program: its menu entry, its icon at the sizes the
# icon theme looks for (drawn by makepictures), and its software-centre entry.
set(ORVANTI_DESKTOP_EXEC orvanti-dozel)
# Its texts in other languages, from translations/metadata/<language>.txt.
include(${PROJECT_SOURCE_DIR}/translations/metadata/texts.cmake)
read_metadata_texts(FALSE)
set(DESKTOP_GENERICNAMES)
set(DESKTOP_COMMENTS)
set(DESKTOP_KEYWORDS)
foreach(language IN LISTS METADATA_LANGUAGES)
  string(APPEND DESKTOP_GENERICNAMES "GenericName[${language}]=${METADATA_${language}_GenericName}\n")
  string(APPEND DESKTOP_COMMENTS "Comment[${language}]=${METADATA_${language}_Comment}\n")
  string(APPEND DESKTOP_KEYWORDS "Keywords[${language}]=${METADATA_${language}_Keywords}\n")
endforeach()
foreach(lines DESKTOP_GENERICNAMES DESKTOP_COMMENTS DESKTOP_KEYWORDS)
  string(REGEX REPLACE "\n$" "" ${lines} "${${lines}}")
endforeach()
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
