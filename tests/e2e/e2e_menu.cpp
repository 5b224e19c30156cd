// Every entry of the tray menu, chosen through the menu the desktop sees, with
// its effect observed from outside.

#include "desktop.h"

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
    EXPECT_TRUE(WaitForOpened(QStringLiteral("https://www.orvanti.example")))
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

} // namespace
