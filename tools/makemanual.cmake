# makemanual renders docs/manual/manual.md, and each edition beside it, into
# the user manual help.pdf (resources/manual.cmake runs it).
add_executable(makemanual makemanual.cpp glyphcheck.h glyphcheck.cpp)
target_link_libraries(makemanual PRIVATE Qt6::Gui)
set_target_properties(makemanual PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
