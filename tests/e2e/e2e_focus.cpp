// The break message comes above the window the user types in and leaves it
// the keyboard, under each real window manager, with the user's window
// normal, maximized and full-screen: what they type, Return included, goes on
// to their window, and the message stays open until they turn to it. A
// window the user opens (Preferences from the menu) does take the focus. A
// screen reader reads the message aloud although it takes no focus.

#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;
const QString kTitle = QStringLiteral("Orvanti Dozel");
const QString kTerminalTitle = QStringLiteral("typing here");

struct Manager {
    const char* name;
    const char* program;
    QStringList args;
};

// clang-format off
const Manager kManagers[] = {
    {"openbox", "openbox", {"--sm-disable"}},
    {"xfwm4", "xfwm4", {"--compositor=off", "--sm-client-disable"}},
    {"kwin_x11", "kwin_x11", {}},
    {"mutter", "mutter", {"--x11", "--sm-disable"}},
    {"metacity", "metacity", {"--sm-disable"}},
    {"marco", "marco", {"--sm-disable"}},
};
// clang-format on

struct Variant {
    const char* name;
    const char* state; // for wmctrl -b add,...; empty: as it opened
};

const Variant kVariants[] = {
    {"normal", ""},
    {"maximized", "maximized_vert,maximized_horz"},
    {"fullscreen", "fullscreen"},
};

// A work minute, then a break whose message has a colour of its own, so that
// it is told apart on screen from whatever lies beneath it.
const QStringList kSettings = {
    "FirstTime=False", "ShowPrefsOnStart=False", "WorkMins=1",
    "BreakMins=30",    "PlayWorkSound=False",    "PlayBreakSound=False",
    "WorkSpeak=False", "BreakSpeak=False",       "WorkMsg=False",
    "BreakMsg=True",   "BreakMsgHasColour=True", "BreakMsgColour=#81EEFF"};
const char* const kBreakColour = "#81EEFF";

QString Decimal(const QByteArray& text) {
    bool ok = false;
    const qulonglong id = text.trimmed().toULongLong(&ok, 0);
    return ok ? QString::number(id) : QString();
}

// The window that has the keyboard, as the X server says.
QString FocusedWindow(PrivateDesktop& desktop) {
    return Decimal(desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}));
}

// The window the window manager calls active ("0" for none).
QString ActiveWindow(PrivateDesktop& desktop) {
    const QByteArray out = desktop.Run(
        QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const qsizetype hash = out.lastIndexOf('#');
    return hash < 0 ? QString() : Decimal(out.mid(hash + 1).split(',').first());
}

// The window's position on screen (xwininfo's: xdotool's counts a
// reparenting window manager's frame twice under some managers).
QPoint Position(PrivateDesktop& desktop, const QString& window) {
    const QString out = QString::fromLatin1(
        desktop.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    QPoint at(-1, -1);
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const QString field = line.trimmed();
        if (field.startsWith(QLatin1String("Absolute upper-left X:")))
            at.setX(field.section(QLatin1Char(':'), 1).trimmed().toInt());
        else if (field.startsWith(QLatin1String("Absolute upper-left Y:")))
            at.setY(field.section(QLatin1Char(':'), 1).trimmed().toInt());
    }
    return at;
}

// The colour on screen at this point ("#RRGGBB").
QString ColourOnScreen(PrivateDesktop& desktop, QPoint at) {
    const QString out = QString::fromLatin1(
        desktop.Run(QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                     QStringLiteral("1x1+%1+%2").arg(at.x()).arg(at.y()), QStringLiteral("-depth"),
                     QStringLiteral("8"), QStringLiteral("txt:-")}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("#[0-9A-Fa-f]{6}\\b")).match(out);
    return match.hasMatch() ? match.captured().toUpper() : out.trimmed();
}

bool Xdotool(PrivateDesktop& desktop, const QStringList& args) {
    QProcess run;
    run.setProcessEnvironment(desktop.Environment());
    run.start(QStringLiteral("xdotool"), args);
    return run.waitForFinished(10000) && run.exitCode() == 0;
}

// Clicks into the window, as a user does, until it has the keyboard.
bool FocusByClick(PrivateDesktop& desktop, const QString& window) {
    return WaitUntil(
        [&] {
            const QPoint at = Position(desktop, window);
            Xdotool(desktop,
                    {QStringLiteral("mousemove"), QString::number(at.x() + 60),
                     QString::number(at.y() + 60), QStringLiteral("click"), QStringLiteral("1")});
            return FocusedWindow(desktop) == window;
        },
        kWait);
}

QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Focus : public ::testing::TestWithParam<std::tuple<Manager, Variant>> {};

TEST_P(Focus, BreakMessageIsSeenAndLeavesTheKeysToTheUsersWindow) {
    const Manager& manager = std::get<0>(GetParam());
    const Variant& variant = std::get<1>(GetParam());
    const QString shot = QStringLiteral("focus-%1-%2.png")
                             .arg(QLatin1String(manager.name), QLatin1String(variant.name));

    PrivateDesktop desktop;
    QString error;
    ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
    desktop.SetEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ASSERT_TRUE(desktop.StartWindowManager(&error, QLatin1String(manager.program), manager.args))
        << error.toStdString();
    desktop.WriteSettings(kSettings);
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));

    // The user's terminal, where what they type is written to a file.
    QTemporaryDir folder;
    const QString typed = folder.filePath(QStringLiteral("typed"));
    ASSERT_TRUE(desktop.StartHelper(QStringLiteral("xterm"),
                                    {QStringLiteral("-geometry"), QStringLiteral("80x24+100+100"),
                                     QStringLiteral("-T"), kTerminalTitle, QStringLiteral("-e"),
                                     QStringLiteral("sh"), QStringLiteral("-c"),
                                     QStringLiteral("cat > '%1'").arg(typed)}));
    ASSERT_TRUE(desktop.WaitForWindow(kTerminalTitle, kWait));
    const QString terminal = desktop.WindowsTitled(kTerminalTitle).first();
    if (*variant.state) {
        desktop.Run(QStringLiteral("wmctrl"),
                    {QStringLiteral("-i"), QStringLiteral("-r"), terminal, QStringLiteral("-b"),
                     QStringLiteral("add,") + QLatin1String(variant.state)});
        const QString state =
            QString::fromLatin1(variant.state).section(QLatin1Char(','), 0, 0).toUpper();
        ASSERT_TRUE(WaitUntil(
            [&] {
                return desktop.WindowProperty(terminal, QStringLiteral("_NET_WM_STATE"))
                    .contains(QStringLiteral("_NET_WM_STATE_") + state);
            },
            kWait))
            << "the terminal never became " << variant.name;
    }
    ASSERT_TRUE(FocusByClick(desktop, terminal)) << "the terminal never took the focus";
    const QString activeBefore = ActiveWindow(desktop);
    ASSERT_TRUE(Xdotool(desktop, {QStringLiteral("type"), QStringLiteral("before")}));

    // The work minute ends.
    ASSERT_TRUE(desktop.WaitForWindow(kTitle, 90000)) << "no break message";
    const QString message = desktop.WindowsTitled(kTitle).first();
    ASSERT_TRUE(Xdotool(desktop, {QStringLiteral("type"), QStringLiteral("after")}));
    ASSERT_TRUE(Xdotool(desktop, {QStringLiteral("key"), QStringLiteral("Return")}));

    // Seen: its colour is on screen where the window is, above the terminal.
    QPoint at;
    QString colour;
    const bool seen = WaitUntil(
        [&] {
            at = Position(desktop, message) + QPoint(10, 130);
            colour = ColourOnScreen(desktop, at);
            return colour == QLatin1String(kBreakColour);
        },
        kWait);
    desktop.Screenshot(shot);
    EXPECT_TRUE(seen)
        << "the message is not on screen: " << colour.toStdString() << " at " << at.x() << ","
        << at.y() << "; see " << shot.toStdString() << "; "
        << desktop.WindowProperty(message, QStringLiteral("WM_TRANSIENT_FOR")).toStdString()
        << ", terminal " << terminal.toStdString() << ", active "
        << ActiveWindow(desktop).toStdString();

    // The keys went on to the terminal, Return included.
    EXPECT_TRUE(WaitUntil([&] { return FileText(typed) == "beforeafter\n"; }, kWait))
        << "the terminal got \"" << FileText(typed).toStdString() << "\"";
    EXPECT_EQ(FocusedWindow(desktop), terminal);
    const QString active = ActiveWindow(desktop);
    EXPECT_EQ(active, activeBefore);
    EXPECT_NE(active, message);
    EXPECT_EQ(desktop.WindowsTitled(kTitle), QStringList{message})
        << "the Return meant for the terminal closed the message";

    // A keyboard user reaches it by switching windows, and answers it there.
    ASSERT_TRUE(Xdotool(desktop, {QStringLiteral("key"), QStringLiteral("alt+Tab")}));
    EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(desktop) == message; }, kWait))
        << "Alt+Tab does not reach the message";
    ASSERT_TRUE(Xdotool(desktop, {QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_TRUE(desktop.WaitForNoWindow(kTitle, kWait));

    // A window the user asks for does take the focus.
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Preferences")));
    QString focused;
    EXPECT_TRUE(WaitUntil(
        [&] {
            focused = FocusedWindow(desktop);
            return focused != terminal && desktop.ProgramWindows().contains(focused) &&
                   desktop.WindowSize(focused).height() > 400;
        },
        kWait))
        << "the preferences window did not take the focus; window " << focused.toStdString()
        << " has it";

    EXPECT_TRUE(desktop.Terminate(kWait));
}

// Orca's debug log records each text it speaks, whether or not a voice is
// there to say it. Orca follows the focus; a window that opens without it is
// read only when the screen reader acts on its appearing, which it does for
// a notification. Orca runs here without speech (nothing needs to be heard)
// and beside other tests' copies (orca_alone.py).
TEST(ScreenReader, ReadsTheBreakMessageThatTakesNoFocus) {
    PrivateDesktop desktop;
    QString error;
    ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
    ASSERT_TRUE(desktop.StartWindowManager(&error)) << error.toStdString();
    desktop.SetEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    desktop.WriteSettings(kSettings);
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));

    // Orca's log stays for a person to read when the check fails.
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    const QString log = desktop.StartScreenReader(folder.path(), &error);
    ASSERT_FALSE(log.isEmpty()) << error.toStdString();

    // The user works in another program's window.
    ASSERT_TRUE(desktop.StartHelper(
        QStringLiteral("xterm"),
        {QStringLiteral("-T"), kTerminalTitle, QStringLiteral("-e"), QStringLiteral("cat")}));
    ASSERT_TRUE(desktop.WaitForWindow(kTerminalTitle, kWait));
    const QString terminal = desktop.WindowsTitled(kTerminalTitle).first();
    ASSERT_TRUE(FocusByClick(desktop, terminal)) << "the terminal never took the focus";

    ASSERT_TRUE(desktop.WaitForWindow(kTitle, 90000)) << "no break message";
    const QByteArray spoken = "SPEECH OUTPUT: '";
    const QByteArray text = "Time to take a break from this computer!";
    const auto said = [&] {
        for (const QByteArray& line : FileText(log).split('\n')) {
            if (line.contains(spoken) && line.contains(text))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(WaitUntil(said, kWait))
        << "Orca did not read the message; its log: " << log.toStdString();
    EXPECT_EQ(FocusedWindow(desktop), terminal);
    if (!HasFailure())
        folder.setAutoRemove(true);
    EXPECT_TRUE(desktop.Terminate(kWait));
}

std::string CaseName(const ::testing::TestParamInfo<Focus::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Managers, Focus,
                         ::testing::Combine(::testing::ValuesIn(kManagers),
                                            ::testing::ValuesIn(kVariants)),
                         CaseName);

} // namespace
