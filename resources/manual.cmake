# The user manual: docs/manual.md rendered to help.pdf, with the version and
# the maker's addresses of this build filled in and the program's pictures.
set(MANUAL_SOURCE ${PROJECT_SOURCE_DIR}/docs/manual.md)
set(MANUAL_PDF ${ORVANTI_RESOURCE_DIR}/help.pdf)

# The version as the About window writes it: the minor number in two digits.
set(MANUAL_VERSION_MINOR ${PROJECT_VERSION_MINOR})
string(LENGTH "${MANUAL_VERSION_MINOR}" minor_digits)
if(minor_digits LESS 2)
  set(MANUAL_VERSION_MINOR "0${MANUAL_VERSION_MINOR}")
endif()

# Its pictures of the program: the preferences window and the tray item, taken
# from the program's own library at build time.
set(MANUAL_SCREENS_DIR ${CMAKE_BINARY_DIR}/manual-pictures)
set(MANUAL_SCREENS
  "${MANUAL_SCREENS_DIR}/Preferences Work.png"
  "${MANUAL_SCREENS_DIR}/Preferences Break.png"
  "${MANUAL_SCREENS_DIR}/Tray.png")
add_custom_command(
  OUTPUT ${MANUAL_SCREENS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:makescreens> ${MANUAL_SCREENS_DIR}
  DEPENDS makescreens ${PICTURES_FILES}
  COMMENT "Taking the manual's pictures of the program"
  VERBATIM)

# Each edition: docs/manual.md is the English one (help.pdf), and
# docs/manual.<language>.md another language's (help.<language>.pdf), which
# the Help command opens when the program shows that language.
file(GLOB MANUAL_EDITIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/manual.*.md)
set(MANUAL_PDFS)
foreach(source IN ITEMS ${MANUAL_SOURCE} ${MANUAL_EDITIONS})
  get_filename_component(file_name ${source} NAME)
  if(file_name STREQUAL "manual.md")
    set(pdf ${MANUAL_PDF})
  else()
    string(REGEX REPLACE "^manual\\.(.*)\\.md$" "help.\\1.pdf" pdf_name "${file_name}")
    set(pdf ${ORVANTI_RESOURCE_DIR}/${pdf_name})
  endif()
  add_custom_command(
    OUTPUT ${pdf}
    # A sanitizer build's leak report at exit must not fail the build.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:makemanual> ${source} ${pdf}
            "${ORVANTI_RESOURCE_DIR}:${MANUAL_SCREENS_DIR}"
            "VERSION=${PROJECT_VERSION_MAJOR}.${MANUAL_VERSION_MINOR}"
            "WEBSITE=${ORVANTI_WEBSITE}" "EMAIL=${ORVANTI_EMAIL}"
    DEPENDS makemanual ${source} ${PICTURES_FILES} ${MANUAL_SCREENS}
    COMMENT "Rendering the user manual (${file_name})"
    VERBATIM)
  list(APPEND MANUAL_PDFS ${pdf})
endforeach()
add_custom_target(manual ALL DEPENDS ${MANUAL_PDFS})
add_dependencies(orvanti-dozel manual)

install(FILES ${MANUAL_PDFS} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanti-dozel)
