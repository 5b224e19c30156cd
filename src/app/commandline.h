#pragma once

#include <optional>

// The few command-line options, answered before any window or display is
// touched: --help and --version print and end the program with status 0; any
// other argument is refused in one line with status 2. With no arguments the
// answer is empty and the program starts as usual.
namespace CommandLine {

std::optional<int> Handle(int argc, const char* const* argv);

} // namespace CommandLine
