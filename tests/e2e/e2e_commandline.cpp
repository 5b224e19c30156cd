// The command line of the built program: --help and --version answer without
// a display, anything else is refused in one line with status 2.

#include "desktop.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QStringList args;
    int status;
    const char* out; // what standard output starts with; nullptr: nothing
    const char* err; // what the one line on standard error holds; nullptr: nothing
};

// The version as the About window shows it: the minor number in two digits.
QString VersionLine() {
    const QStringList parts = QStringLiteral(ORVANTI_VERSION).split(QLatin1Char('.'));
    return QStringLiteral("orvanti-dozel %1.%2\n")
        .arg(parts.value(0))
        .arg(parts.value(1).toInt(), 2, 10, QLatin1Char('0'));
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersWithoutADisplay) {
    const Case& c = GetParam();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    program.setProcessEnvironment(env);
    program.start(ProgramPath(), c.args);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.status);

    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    if (c.out) {
        if (QString::fromUtf8(c.out) == QLatin1String("VERSION"))
            EXPECT_EQ(out, VersionLine()); // the whole output, one line
        else
            EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.out))) << out.toStdString();
    } else {
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
    if (c.err) {
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.endsWith(QLatin1Char('\n'))) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.err))) << err.toStdString();
    } else {
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

const Case kCases[] = {
    {"Help", {"--help"}, 0, "Usage: orvanti-dozel [--help | --version]\n", nullptr},
    {"ShortHelp", {"-h"}, 0, "Usage: orvanti-dozel", nullptr},
    {"Version", {"--version"}, 0, "VERSION", nullptr},
    {"UnknownLongOption", {"--bogus"}, 2, nullptr, "unknown option '--bogus'"},
    {"UnknownShortOption", {"-v"}, 2, nullptr, "unknown option '-v'"},
    {"StrayArgument", {"later"}, 2, nullptr, "unexpected argument 'later'"},
    {"HelpWithMore",
     {"--help", "--bogus"},
     2,
     nullptr,
     "unexpected argument '--bogus' after '--help'"},
    {"VersionWithMore", {"--version", "--help"}, 2, nullptr, "unexpected argument '--help'"},
    {"UnknownThenHelp", {"--bogus", "--help"}, 2, nullptr, "unknown option '--bogus'"},
    {"OptionLookalike", {"--helpme"}, 2, nullptr, "unknown option '--helpme'"},
};

INSTANTIATE_TEST_SUITE_P(Options, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
