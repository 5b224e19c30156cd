# makescreens takes the manual's pictures of the preferences window and the
# tray item (resources/manual.cmake runs it). It builds on the program's own
# library, so the pictures show the windows as they are.
add_executable(makescreens makescreens.cpp glyphcheck.h glyphcheck.cpp)
target_link_libraries(makescreens PRIVATE orvanti_core Qt6::Test)
set_target_properties(makescreens PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
