# The user manual: docs/manual/manual.md rendered to help.pdf, with the
# version and the maker's addresses of this build filled in and the
# program's pictures.
set(MANUAL_SOURCE ${ORVANTI_MANUAL_DIR}/manual.md)
set(MANUAL_PDF ${ORVANTI_RESOURCE_DIR}/help.pdf)

# The version as the About window writes it: the minor number in two digits.
set(MANUAL_VERSION_MINOR ${PROJECT_VERSION_MINOR})
string(LENGTH "${MANUAL_VERSION_MINOR}" minor_digits)
if(minor_digits LESS 2)
  set(MANUAL_VERSION_MINOR "0${MANUAL_VERSION_MINOR}")
endif()

# Its pictures of the program: the preferences window and the tray item, taken
# from the program's own library at build time, in the manual's language
# (manual-pictures/ for English, manual-pictures/<language>/ for another).
set(MANUAL_SCREENS_DIR ${CMAKE_BINARY_DIR}/manual-pictures)

# Each edition: docs/manual/manual.md is the English one (help.pdf), and
# docs/manual/manual.<language>.md another language's (help.<language>.pdf, the
# language named as its catalogue is: "pt_BR"), which the Help command opens
# when the program shows that language.
file(GLOB MANUAL_EDITIONS CONFIGURE_DEPENDS ${ORVANTI_MANUAL_DIR}/manual.*.md)
set(MANUAL_PDFS)
foreach(source IN ITEMS ${MANUAL_SOURCE} ${MANUAL_EDITIONS})
  get_filename_component(file_name ${source} NAME)
  if(file_name STREQUAL "manual.md")
    set(pdf ${MANUAL_PDF})
    set(screens_dir ${MANUAL_SCREENS_DIR})
    set(language)
    set(catalogue)
  else()
    string(REGEX REPLACE "^manual\\.(.*)\\.md$" "\\1" language "${file_name}")
    set(pdf ${ORVANTI_RESOURCE_DIR}/help.${language}.pdf)
    set(screens_dir ${MANUAL_SCREENS_DIR}/${language})
    set(catalogue ${ORVANTI_RESOURCE_DIR}/orvanti-dozel_${language}.qm)
  endif()
  set(screens
    "${screens_dir}/Preferences Work.png"
    "${screens_dir}/Preferences Break.png"
    "${screens_dir}/Tray.png")
  add_custom_command(
    OUTPUT ${screens}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:makescreens> ${screens_dir} ${language}
    DEPENDS makescreens ${PICTURES_FILES} ${catalogue}
    COMMENT "Taking the manual's pictures of the program (${file_name})"
    VERBATIM)
  add_custom_command(
    OUTPUT ${pdf}
    # A sanitizer build's leak report at exit must not fail the build.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:makemanual> ${source} ${pdf}
            "${ORVANTI_RESOURCE_DIR}:${screens_dir}"
            "VERSION=${PROJECT_VERSION_MAJOR}.${MANUAL_VERSION_MINOR}"
            "WEBSITE=${ORVANTI_WEBSITE}" "EMAIL=${ORVANTI_EMAIL}"
    DEPENDS makemanual ${source} ${PICTURES_FILES} ${screens}
    COMMENT "Rendering the user manual (${file_name})"
    VERBATIM)
  list(APPEND MANUAL_PDFS ${pdf})
endforeach()
add_custom_target(manual ALL DEPENDS ${MANUAL_PDFS})
add_dependencies(orvanti-dozel manual)
# The pictures in another language need its compiled catalogue.
if(MANUAL_EDITIONS)
  add_dependencies(manual orvanti-dozel_lrelease)
endif()

install(FILES ${MANUAL_PDFS} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanti-dozel)
