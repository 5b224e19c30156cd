# What a software centre, man and the package's documentation folder show:
# the AppStream entry, the manual page, the copyright and the changelog.
set(ORVANTI_LICENSE "LicenseRef-proprietary" CACHE STRING
    "The program's licence as an SPDX expression (AppStream and the copyright file)")
# The software-centre id: the maker's domain reversed, then the program.
string(REGEX REPLACE "^www\\." "" domain "${ORVANTI_WEBSITE}")
string(REPLACE "." ";" domain "${domain}")
list(REVERSE domain)
list(JOIN domain "." domain)
set(ORVANTI_APPSTREAM_ID "${domain}.dozel" CACHE STRING
    "The AppStream component id, a reversed domain name")
set(ORVANTI_RELEASE_DATE "2026-12-13" CACHE STRING "The release date of this version, YYYY-MM-DD")

# The version as the About window writes it: the minor number in two digits.
set(ORVANTI_VERSION_TEXT ${PROJECT_VERSION_MINOR})
string(LENGTH "${ORVANTI_VERSION_TEXT}" minor_digits)
if(minor_digits LESS 2)
  set(ORVANTI_VERSION_TEXT "0${ORVANTI_VERSION_TEXT}")
endif()
set(ORVANTI_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${ORVANTI_VERSION_TEXT}")

# The changelog's date in the form Debian's changelogs use.
execute_process(COMMAND date -u -R -d "${ORVANTI_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ORVANTI_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE)
# The copyright line without its leading word and sign: "2026 Orvanti".
string(REGEX REPLACE "^Copyright +(\\\\u00A9 +|\\(c\\) +)?" "" ORVANTI_COPYRIGHT_TEXT
       "${ORVANTI_COPYRIGHT}")

# The AppStream entry's texts in other languages, from
# translations/metadata/<language>.txt, as xml:lang elements after each
# English one.
include(${PROJECT_SOURCE_DIR}/translations/metadata/texts.cmake)
read_metadata_texts(TRUE)
foreach(key_element_indent Comment:summary:2 P1:p:4 P2:p:4 L1:li:6 L2:li:6 L3:li:6 P3:p:4
                           Caption:caption:6)
  string(REPLACE ":" ";" parts ${key_element_indent})
  list(GET parts 0 key)
  list(GET parts 1 element)
  list(GET parts 2 indent)
  string(REPEAT " " ${indent} indent)
  set(APPSTREAM_${key})
  foreach(language IN LISTS METADATA_LANGUAGES)
    string(APPEND APPSTREAM_${key}
           "${indent}<${element} xml:lang=\"${language}\">${METADATA_${language}_${key}}</${element}>\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" APPSTREAM_${key} "${APPSTREAM_${key}}")
endforeach()
set(APPSTREAM_Keywords)
foreach(language IN LISTS METADATA_LANGUAGES)
  string(REPLACE ";" "\n" words "${METADATA_${language}_Keywords}")
  string(STRIP "${words}" words)
  string(REPLACE "\n" ";" words "${words}")
  foreach(word IN LISTS words)
    string(APPEND APPSTREAM_Keywords "    <keyword xml:lang=\"${language}\">${word}</keyword>\n")
  endforeach()
endforeach()
string(REGEX REPLACE "\n$" "" APPSTREAM_Keywords "${APPSTREAM_Keywords}")

# The languages the program's texts come in, for a software centre to tell
# users which it speaks: one <lang> for each catalogue the build compiles and
# installs (resources/translations.cmake), named as the catalogue is.
file(GLOB shipped_catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set(APPSTREAM_Languages)
foreach(catalogue IN LISTS shipped_catalogues)
  get_filename_component(language ${catalogue} NAME_WE)
  string(REGEX REPLACE "^orvanti-dozel_" "" language ${language})
  string(APPEND APPSTREAM_Languages "    <lang>${language}</lang>\n")
endforeach()
string(REGEX REPLACE "\n$" "" APPSTREAM_Languages "${APPSTREAM_Languages}")

set(METADATA_DIR ${CMAKE_CURRENT_BINARY_DIR}/metadata)
set(METAINFO_FILE ${METADATA_DIR}/${ORVANTI_APPSTREAM_ID}.metainfo.xml)
configure_file(orvanti-dozel.metainfo.xml.in ${METAINFO_FILE} @ONLY)
configure_file(orvanti-dozel.1.in ${METADATA_DIR}/orvanti-dozel.1 @ONLY)
configure_file(copyright.in ${METADATA_DIR}/copyright @ONLY)
configure_file(changelog.in ${METADATA_DIR}/changelog @ONLY)
# Compressed without a name or time stamp, so the same sources give the same files.
foreach(page orvanti-dozel.1 changelog)
  execute_process(COMMAND gzip -9 -n -c ${METADATA_DIR}/${page}
                  OUTPUT_FILE ${METADATA_DIR}/${page}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()

install(FILES ${METAINFO_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${METADATA_DIR}/orvanti-dozel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${METADATA_DIR}/copyright ${METADATA_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvanti-dozel)
