// The status menu's commands, chosen as the user would.

#include "about/aboutwindow.h"
#include "app/app.h"
#include "app/cycle.h"
#include "app/help.h"
#include "app/menuitem.h"
#include "app/title.h"
#include "settings/preferenceswindow.h"
#include "support/fakedesktop.h"
#include "support/findcontrol.h"
#include "support/services.h"
#include "support/support.h"

#include "buildinfo.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using namespace TestSupport;

namespace {

// Each test starts the program with 30-minute work, 10-minute break and 7-minute postpone periods,
// then picks menu entries by their exact text, so a renamed caption makes Entry return nullptr.
class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start({"WorkMins=30", "BreakMins=10", "PostponeMins=7"});
        item = program.item;
        app = program.app.get();
        // Clearing after the start leaves only the notifications that a test's own commands cause.
        notifications.calls.clear();
    }
    FakeDesktop desktop;
    // Pointing the services at this fixture's desktop records every address the program asks to
    // open in opened, in place of opening it.
    ServicesScope services{[this](Services& set) {
        set.desktop = &desktop;
    }};
    // The addresses the program asked the desktop to open.
    QStringList& opened = desktop.opened;
    // An entry of the menu the program handed its status item.
    QAction* Entry(const QString& title) {
        // With no menu handed to the status item yet, there is nothing to search.
        if (!item->menu)
            return nullptr;
        for (QAction* entry : item->menu->actions()) {
            if (entry->text() == title)
                return entry;
        }
        return nullptr;
    }
    void Choose(const QString& title) {
        QAction* entry = Entry(title);
        // A failed ASSERT in a helper returns only from Choose: the test goes on, and the entry is
        // never triggered.
        ASSERT_NE(entry, nullptr) << title.toStdString();
        entry->trigger();
    }

    RecordingNotifications notifications;
    StartedProgram program;
    FakeStatusItem* item = nullptr;
    App* app = nullptr;
};

// Targets are in seconds: 30 min is 1800, postponing 1 min gives 1860, 5 min gives 2100, the
// custom postpone uses PostponeMins=7 for 37 min (2220), and toggling to the break gives 10 min
// (600); pausing leaves 1800.
TEST_F(Menu, CycleCommandsChangeThePeriodAsTheirTitlesSay) {
    struct {
        const char* title;
        const char* before; // a command run first, if any
        const char* statusTitle;
        int target;
    } cases[] = {
        {"Start/Pause", nullptr, "Paused", 1800},
        {"Start/Pause", "Start/Pause", "Work 30m", 1800},
        {"Reset counter", nullptr, "Work 30m", 1800},
        {"Postpone 1 min", nullptr, "Work 31m", 1860},
        {"Postpone 5 min", nullptr, "Work 35m", 2100},
        {"Postpone custom", nullptr, "Work 37m", 2220},
        {"Toggle mode", nullptr, "Break 10m", 600},
    };
    for (const auto& c : cases) {
        // Without this reset the cases would build on each other, e.g. Postpone 5 min after
        // Postpone 1 min would give 36m instead of 35m.
        app->SetMode(false); // a fresh work period
        if (c.before)
            Choose(QLatin1String(c.before));
        Choose(QLatin1String(c.title));
        EXPECT_EQ(item->title, QLatin1String(c.statusTitle)) << c.title;
        EXPECT_EQ(app->cycle().Target(), c.target) << c.title;
    }
    // None of the cycle commands may notify the user or hand an address to the desktop.
    EXPECT_TRUE(notifications.calls.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Menu, HelpAndWebsiteHandTheirAddressesToTheDesktop) {
    Choose(QStringLiteral("Help"));
    Choose(QStringLiteral("Website"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("file:///"))) << opened[0].toStdString();
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/help.pdf"))) << opened[0].toStdString();
    EXPECT_EQ(opened[1], QStringLiteral("https://" ORVANTI_WEBSITE));
    EXPECT_TRUE(notifications.calls.isEmpty());
}

TEST(MenuRows, EveryCaptionedRowHasACommandAndEverySeparatorNone) {
    QStringList captions;
    for (const MenuRow& row : App::MenuRows()) {
        // A row without a caption is a separator, so caption and command must be both set or both
        // null.
        EXPECT_EQ(row.caption == nullptr, row.command == nullptr)
            << (row.caption ? row.caption : "separator");
        if (row.caption)
            captions << QLatin1String(row.caption);
    }
    // A caption given twice would leave the user two entries that look the same.
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
}

TEST_F(Menu, PreferencesWhileOpenOnlyComesForwardAndKeepsUnsavedEdits) {
    // The window is fetched before the command so that the same object can be checked after both
    // choices.
    PreferencesWindow* window = PreferencesWindow::Instance();
    Choose(QStringLiteral("Preferences"));
    ASSERT_TRUE(window->isVisible());
    // The window is up, loaded with 30 minutes; the user moves the slider.
    Find<QSlider>(window, "slWork")->setValue(42);
    notifications.calls.clear();
    Choose(QStringLiteral("Preferences"));
    // Had the second choice reloaded the window, the slider would show the saved 30 again, not the
    // edited 42.
    EXPECT_EQ(Find<QSlider>(window, "slWork")->value(), 42);
    EXPECT_EQ(notifications.calls, QStringList({"BringToFront"}));
    // Hiding the single window keeps it from staying open into later tests.
    window->hide();
}

TEST_F(Menu, AboutIsGreyedOutWhileItsWindowIsUp) {
    QAction* about = Entry(QStringLiteral("About"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    QPointer<AboutWindow> window = AboutWindow::Current();
    ASSERT_TRUE(window);
    EXPECT_FALSE(about->isEnabled());
    // The cycle goes on meanwhile: nothing waits for the window.
    Choose(QStringLiteral("Toggle mode"));
    EXPECT_EQ(item->title, QStringLiteral("Break 10m"));
    window->close();
    // Closing only posts the deletion; running the deferred deletes nulls the QPointer before the
    // entry is checked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(about->isEnabled());
}

// While the one-time notice of the first start is up, the first work period
// runs already: each command acts on it as at any other time, and closing
// the notice brings nothing more (no message, no other notice).
TEST(FirstStart, CommandsWhileTheNoticeIsUpActOnTheFirstWorkPeriod) {
    const QString notice = QStringLiteral(
        "NotifyUser(You should see the icon for Orvanti Dozel in your menu bar status area, "
        "click on it to access the application's menu.,false)");
    const QString pausedNotice =
        QStringLiteral("NotifyUser(Postpone can only be used in work or break mode.,false)");
    struct {
        QStringList commands;
        const char* title;
        QStringList laterCalls; // after the notice's own
    } cases[] = {
        {{}, "Work 30m", {}},
        {{"Start/Pause"}, "Paused", {}},
        {{"Start/Pause", "Start/Pause"}, "Work 30m", {}},
        {{"Reset counter"}, "Work 30m", {}},
        {{"Postpone 5 min"}, "Work 35m", {}},
        {{"Toggle mode"}, "Break 10m", {}},
        {{"Start/Pause", "Postpone 1 min"}, "Paused", {pausedNotice}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands.join(QStringLiteral(", ")).toStdString());
        RecordingNotifications notifications;
        StartedProgram program;
        // Each case starts a program of its own with FirstTime=True, so the notice is always the
        // first and only call before any command.
        program.Start({"WorkMins=30", "BreakMins=10", "FirstTime=True"});
        EXPECT_EQ(notifications.calls, QStringList({notice}));
        EXPECT_EQ(program.item->title, QStringLiteral("Work 30m"));
        // Unlike Choose, a command whose entry text matches nothing is passed over here without a
        // failure.
        for (const QString& command : c.commands)
            for (QAction* entry : program.item->menu->actions())
                if (entry->text() == command)
                    entry->trigger();
        EXPECT_EQ(program.item->title, QLatin1String(c.title));
        // The title and the calls are checked again after closing, so a notice that changed the
        // period or brought another call would show.
        notifications.CloseNotices();
        EXPECT_EQ(program.item->title, QLatin1String(c.title));
        // Only the last case expects a later call: Postpone 1 min while paused gives the paused
        // notice and leaves the title at Paused.
        EXPECT_EQ(notifications.calls, QStringList({notice}) + c.laterCalls);
    }
}

} // namespace
