# The sixteen sounds, synthesised at build time by tools/makesounds.cpp into
# the build tree's resources folder, and installed with the other resources.
set(SOUNDS Basso Blow Bottle Frog Funk Glass Hero Morse Ping Pop Purr Sosumi Submarine Tink
  Coffee Moos)
set(SOUND_FILES)
foreach(sound IN LISTS SOUNDS)
  list(APPEND SOUND_FILES "${ORVANTI_RESOURCE_DIR}/${sound}.aiff")
endforeach()
add_custom_command(
  OUTPUT ${SOUND_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANTI_RESOURCE_DIR}
  COMMAND makesounds ${ORVANTI_RESOURCE_DIR}
  DEPENDS makesounds
  COMMENT "Synthesising the sounds")
add_custom_target(sounds ALL DEPENDS ${SOUND_FILES})
add_dependencies(orvanti-dozel sounds)

install(FILES ${SOUND_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanti-dozel)
