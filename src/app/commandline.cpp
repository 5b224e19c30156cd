#include "app/commandline.h"

#include "about/version.h"

#include <cstring>

namespace CommandLine {

namespace {

constexpr const char* kHelp =
    "Usage: orvanti-dozel [--help | --version]\n"
    "\n"
    "Reminds you to take breaks: a status-area item shows the mode and the time\n"
    "left, and each change between work and break plays a sound, speaks a message\n"
    "and shows a window. Started without options, it runs until you choose\n"
    "\"Quit Orvanti Dozel\" from its menu.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Settings: $XDG_CONFIG_HOME/Orvanti/orvanti-dozel.prefs (~/.config/... by default).\n"
    "Autostart entry: $XDG_CONFIG_HOME/autostart/orvanti-dozel.desktop.\n"
    "See orvanti-dozel(1) for more.\n";

} // namespace

std::optional<int> Handle(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    if (argc < 2)
        return std::nullopt;
    const char* first = argv[1];
    // One option at a time: anything more is as wrong as an unknown option.
    if (argc == 2 && (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0)) {
        std::fputs(kHelp, out);
        return 0;
    }
    if (argc == 2 && std::strcmp(first, "--version") == 0) {
        std::fprintf(out, "orvanti-dozel %s\n", qPrintable(Globals::GetVersionStr()));
        return 0;
    }
    const char* wrong =
        argc == 2 || (std::strcmp(first, "--help") != 0 && std::strcmp(first, "-h") != 0 &&
                      std::strcmp(first, "--version") != 0)
            ? first
            : argv[2];
    std::fprintf(err, "orvanti-dozel: %s '%s' (try 'orvanti-dozel --help')\n",
                 wrong[0] == '-' ? "unknown option" : "unexpected argument", wrong);
    return 2;
}

} // namespace CommandLine
