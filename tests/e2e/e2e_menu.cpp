// Every entry of the tray menu, chosen through the menu the desktop sees, with
// its effect observed from outside.

#include "desktop.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;

class TrayMenu : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
        // The About window's OK is pressed as a screen reader presses it.
        desktop.ExposeToScreenReaders();
        desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=False", "WorkMins=30",
                               "BreakMins=10", "PostponeMins=7", "PlayWorkSound=False",
                               "PlayBreakSound=False", "WorkMsg=False", "BreakMsg=False"});
        ASSERT_TRUE(desktop.Launch());
        ASSERT_TRUE(desktop.WaitForItem(kWait));
        ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 30m"), kWait));
    }

    // Chooses the entry and waits for the tool tip it should bring.
    void ChooseAndExpect(const char* entry, const char* toolTip) {
        ASSERT_TRUE(desktop.ChooseMenuEntry(QLatin1String(entry))) << entry;
        EXPECT_TRUE(desktop.WaitForToolTip(QLatin1String(toolTip), kWait))
            << entry << ": tool tip is " << desktop.ToolTip().toStdString();
    }

    bool WaitForOpened(const QString& prefix, const QString& suffix = QString()) {
        return WaitUntil(
            [&] {
                for (const QString& url : desktop.OpenedUrls()) {
                    if (url.startsWith(prefix) && url.endsWith(suffix))
                        return true;
                }
                return false;
            },
            kWait);
    }

    // Presses the About window's OK button (the first look waits for the
    // accessibility bus to start as well).
    void CloseAbout() {
        const QString about = QStringLiteral("About");
        ASSERT_TRUE(WaitUntil(
            [&] {
                return desktop.PressControl(QStringLiteral("OK"), QStringLiteral("Press"), about);
            },
            3 * kWait))
            << "no OK button in the About window";
        EXPECT_TRUE(desktop.WaitForNoWindow(about, kWait));
    }

    PrivateDesktop desktop;
};

TEST_F(TrayMenu, CycleCommands) {
    ChooseAndExpect("Start/Pause", "Paused");
    ChooseAndExpect("Start/Pause", "Work 30m");
    ChooseAndExpect("Postpone 1 min", "Work 31m");
    ChooseAndExpect("Postpone 5 min", "Work 36m");
    ChooseAndExpect("Postpone custom", "Work 43m");
    ChooseAndExpect("Reset counter", "Work 30m");
    ChooseAndExpect("Toggle mode", "Break 10m");
    ChooseAndExpect("Toggle mode", "Work 30m");
}

TEST_F(TrayMenu, HelpAndWebsiteOpenThroughTheDesktop) {
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Help")));
    EXPECT_TRUE(WaitForOpened(QStringLiteral("file:///"), QStringLiteral("/help.pdf")))
        << desktop.OpenedUrls().join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Website")));
    EXPECT_TRUE(WaitForOpened(QStringLiteral("https://" ORVANTI_WEBSITE)))
        << desktop.OpenedUrls().join(QLatin1Char(' ')).toStdString();
}

TEST_F(TrayMenu, WindowsOpenAndTheMenuKeepsWorkingWhileTheyAreUp) {
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("About")));
    ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("About"), kWait));
    CloseAbout();

    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Preferences")));
    ASSERT_TRUE(WaitUntil(
        [&] {
            return !desktop.WindowsTitled(QStringLiteral("Orvanti Dozel - Preferences"))
                        .isEmpty() ||
                   !desktop.WindowsTitled(QStringLiteral("Orvanti Dozel")).isEmpty();
        },
        kWait));
    // While the preferences are up: the cycle commands and About still work.
    ChooseAndExpect("Start/Pause", "Paused");
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("About")));
    ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("About"), kWait));
    CloseAbout();
    ChooseAndExpect("Start/Pause", "Work 30m");

    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Quit Orvanti Dozel")));
    ASSERT_TRUE(desktop.WaitForExit(kWait));
    EXPECT_EQ(desktop.Program().exitCode(), 0);
}

// Windows the user opens while the program announces or greets: the cycle
// runs on whatever is open, and nothing comes that the user did not ask for.
class WindowsBesideTheCycle : public ::testing::Test {
protected:
    void Launch(const QStringList& settings) {
        QString error;
        ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
        desktop.ExposeToScreenReaders();
        desktop.WriteSettings(settings);
        ASSERT_TRUE(desktop.Launch());
        ASSERT_TRUE(desktop.WaitForItem(kWait));
    }
    // Waits for a tool tip that starts with the word (the period's title).
    bool WaitForPeriod(const QString& word, int timeoutMs) {
        return WaitUntil([&] { return desktop.ToolTip().startsWith(word + u' '); }, timeoutMs);
    }
    // The preferences window's id (its title loses " - Preferences" once
    // it is active).
    QString WaitForPreferences() {
        return desktop.WaitForWindowOfKind(
            {QStringLiteral("Orvanti Dozel - Preferences"), QStringLiteral("Orvanti Dozel")},
            PrivateDesktop::WindowKind::Plain, kWait);
    }

    PrivateDesktop desktop;
};

// The preferences, opened while the break message is up and left open for
// two periods: each period still lasts its minute, and the title counts on.
TEST_F(WindowsBesideTheCycle, PreferencesLeftOpenOverTheBreakMessageHoldNothing) {
    ASSERT_NO_FATAL_FAILURE(Launch({"FirstTime=False", "ShowPrefsOnStart=False", "WorkMins=1",
                                    "BreakMins=1", "PlayWorkSound=False", "PlayBreakSound=False",
                                    "WorkMsg=False", "BreakMsg=True", "BreakSpeak=False"}));
    ASSERT_TRUE(WaitForPeriod(QStringLiteral("Work"), kWait));
    ASSERT_TRUE(WaitForPeriod(QStringLiteral("Break"), 90000)) << desktop.ToolTip().toStdString();
    QElapsedTimer sinceBreak;
    sinceBreak.start();
    const QString message = desktop.WaitForWindowOfKind({QStringLiteral("Orvanti Dozel")},
                                                        PrivateDesktop::WindowKind::Dialog, kWait);
    ASSERT_FALSE(message.isEmpty()) << "no break message";
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Preferences")));
    const QString preferences = WaitForPreferences();
    ASSERT_FALSE(preferences.isEmpty()) << "no preferences window";

    // The title goes on changing while both windows are up.
    const QString shown = desktop.ToolTip();
    EXPECT_TRUE(WaitUntil([&] { return desktop.ToolTip() != shown; }, 5000))
        << "the title stayed " << shown.toStdString();
    // The message still closes itself after its 30 s; the preferences stay.
    EXPECT_TRUE(WaitUntil([&] { return !desktop.ProgramWindows().contains(message); }, 40000));
    EXPECT_NEAR(sinceBreak.elapsed() / 1000.0, 30.0, 3.0);
    EXPECT_TRUE(desktop.ProgramWindows().contains(preferences));
    ASSERT_TRUE(WaitForPeriod(QStringLiteral("Work"), 90000)) << desktop.ToolTip().toStdString();
    const double breakLasted = sinceBreak.elapsed() / 1000.0;
    EXPECT_NEAR(breakLasted, 60.0, 1.5);
    ASSERT_TRUE(WaitForPeriod(QStringLiteral("Break"), 90000)) << desktop.ToolTip().toStdString();
    EXPECT_NEAR(sinceBreak.elapsed() / 1000.0 - breakLasted, 60.0, 1.5);
    EXPECT_TRUE(desktop.ProgramWindows().contains(preferences))
        << "the preferences closed meanwhile";
}

// Start/Pause while the first start's notice is up pauses the first work
// period; closing the notice brings no message and no break.
TEST_F(WindowsBesideTheCycle, StartPauseDuringTheFirstNoticePausesTheFirstWorkPeriod) {
    ASSERT_NO_FATAL_FAILURE(
        Launch({"FirstTime=True", "ShowPrefsOnStart=False", "WorkMins=30", "BreakMins=10",
                "PlayWorkSound=False", "PlayBreakSound=False", "WorkMsg=True", "WorkSpeak=False",
                "BreakMsg=True", "BreakSpeak=False"}));
    const QString title = QStringLiteral("Orvanti Dozel");
    ASSERT_TRUE(desktop.WaitForWindow(title, kWait)) << "no first-start notice";
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 30m"), kWait))
        << desktop.ToolTip().toStdString();
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Start/Pause")));
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Paused"), kWait))
        << desktop.ToolTip().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return desktop.PressControl(QStringLiteral("OK")); }, 3 * kWait))
        << "no OK button in the notice";
    ASSERT_TRUE(desktop.WaitForNoWindow(title, kWait));
    // A command after the close has gone through the program's loop: what the
    // close brought would be on screen by now.
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Start/Pause")));
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 30m"), kWait))
        << desktop.ToolTip().toStdString();
    EXPECT_TRUE(desktop.WindowsTitled(title).isEmpty()) << "a window came after the notice";
}

} // namespace
