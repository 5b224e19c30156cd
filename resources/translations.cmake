# The program's texts in other languages: translations/<program>_<language>.ts
# compiled by lrelease into share/orvanti-dozel/, where the program looks for
# them at start.
#
# The catalogues are made from the code: the target orvanti-dozel_lupdate
# runs lupdate over src/, adding the texts the code
# marks with QT_TRANSLATE_NOOP("OrvantiDozel", ...) and their translator
# comments (//:), and dropping those it no longer has. A new language starts
# as an empty translations/orvanti-dozel_<language>.ts that the target fills.
#
# The toolkit's own texts that the program shows (the colour dialog's labels
# and buttons, a text field's context menu) come from Qt's catalogues
# (qt6-translations-l10n). For a language that Debian's Qt has no catalogue
# for, or one that lacks some of those texts (Slovak),
# translations/toolkit/qtbase_<language>.ts carries them, in the toolkit's
# own contexts; compiled beside the program's, it is read before the
# toolkit's, which gives the rest. lupdate leaves these alone: no text of
# them is in our code.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB TRANSLATION_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
file(GLOB TOOLKIT_TRANSLATION_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/translations/toolkit/qtbase_*.ts)
set_source_files_properties(${TRANSLATION_SOURCES} ${TOOLKIT_TRANSLATION_SOURCES}
  PROPERTIES OUTPUT_LOCATION ${ORVANTI_RESOURCE_DIR})
file(GLOB_RECURSE TRANSLATED_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/src/*.h)
qt_add_lupdate(orvanti-dozel TS_FILES ${TRANSLATION_SOURCES} SOURCES ${TRANSLATED_SOURCES}
  OPTIONS -locations none -no-obsolete -silent)
qt_add_lrelease(orvanti-dozel TS_FILES ${TRANSLATION_SOURCES} ${TOOLKIT_TRANSLATION_SOURCES}
  OPTIONS -silent
  QM_FILES_OUTPUT_VARIABLE TRANSLATION_FILES)
install(FILES ${TRANSLATION_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanti-dozel)
