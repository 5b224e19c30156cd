# The program's texts in other languages: translations/<program>_<language>.ts
# compiled by lrelease into share/orvanti-dozel/, where the program looks for
# them at start.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB TRANSLATION_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set_source_files_properties(${TRANSLATION_SOURCES} PROPERTIES OUTPUT_LOCATION ${ORVANTI_RESOURCE_DIR})
qt_add_lrelease(orvanti-dozel TS_FILES ${TRANSLATION_SOURCES} OPTIONS -silent
  QM_FILES_OUTPUT_VARIABLE TRANSLATION_FILES)
install(FILES ${TRANSLATION_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanti-dozel)
