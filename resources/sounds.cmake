# The sixteen sounds, synthesised at build time by tools/makesounds.cpp into
# the build tree's resources folder, and installed with the other resources.
set(SOUND_NAMES)
foreach(sound Basso Blow Bottle Frog Funk Glass Hero Morse Ping Pop Purr Sosumi Submarine Tink
    Coffee Moos)
  list(APPEND SOUND_NAMES "${sound}.aiff")
endforeach()
make_resources(sounds makesounds "Synthesising the sounds" ${SOUND_NAMES})
