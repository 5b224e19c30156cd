/*
 * Answers the command line before the program starts. When the only argument is -h, --help or
 * --version, it prints to standard output and gives 0. With no arguments it gives nothing and
 * start-up goes on. Any other arguments produce one error line on standard error and give 2.
 */
#include "app/commandline.h"

#include "about/version.h"

#include <cstdio>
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

bool IsHelp(const char* arg) {
    return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

bool IsVersion(const char* arg) {
    return std::strcmp(arg, "--version") == 0;
}

} // namespace

std::optional<int> Handle(int argc, const char* const* argv) {
    // Only the program's own name is there: nothing to answer.
    if (argc < 2)
        return std::nullopt;
    const char* first = argv[1];
    // Help and version count only as the sole argument. For "orvanti-dozel --help extra" this test
    // fails, and the error below names 'extra' after '--help'; argv[2] exists there because argc
    // is at least 3.
    if (argc == 2 && IsHelp(first)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc == 2 && IsVersion(first)) {
        std::fprintf(stdout, "orvanti-dozel %s\n", qPrintable(Version::GetVersionStr()));
        return 0;
    }
    // One line naming the first argument that is not understood.
    if (IsHelp(first) || IsVersion(first))
        std::fprintf(stderr, "orvanti-dozel: unexpected argument '%s' after '%s'", argv[2], first);
    else if (first[0] == '-')
        std::fprintf(stderr, "orvanti-dozel: unknown option '%s'", first);
    else
        std::fprintf(stderr, "orvanti-dozel: unexpected argument '%s'", first);
    // Every branch above leaves its line open so that this hint ends it.
    std::fputs(" (try 'orvanti-dozel --help')\n", stderr);
    return 2;
}

} // namespace CommandLine
