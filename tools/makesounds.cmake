# makesounds: synthesises the sixteen sounds (resources/sounds.cmake runs it).
add_executable(makesounds ${CMAKE_CURRENT_LIST_DIR}/makesounds.cpp)
target_link_libraries(makesounds PRIVATE PkgConfig::SNDFILE)
set_target_properties(makesounds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
