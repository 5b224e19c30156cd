// The four notification windows and the desktop services that show them
// (offscreen, answered from timers as a user would answer them).

#include "app/cycle.h"
#include "app/title.h"
#include "base/resources.h"
#include "notices/notifywindows.h"
#include "notices/services.h"
#include "platform/unaskedwindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "support/findcontrol.h"
#include "support/support.h"
#include "widgets/smartcolorwell.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

enum class Kind { Msg, Notify, NotifyBox, Ask };

// The window of that kind: with make, the one there is or a new one (its
// class's Instance()), else the one there is or nullptr (Current()).
template <class W> NotificationWindow* Get(bool make) {
    return make ? W::Instance() : W::Current();
}

NotificationWindow* Window(Kind kind, bool make) {
    switch (kind) {
    case Kind::Msg:
        return Get<MsgWindow>(make);
    case Kind::Notify:
        return Get<NotifyWindow>(make);
    case Kind::NotifyBox:
        return Get<NotifyBoxWindow>(make);
    case Kind::Ask:
        return Get<AskWindow>(make);
    }
    return nullptr;
}

NotificationWindow* Instance(Kind kind) {
    return Window(kind, true);
}

NotificationWindow* Current(Kind kind) {
    return Window(kind, false);
}

// Waits until no window of that kind is up (the service returns at once):
// at most 15 s, by when WhenShown has closed a stuck one.
void WaitClosed(Kind kind) {
    QElapsedTimer clock;
    clock.start();
    while (Current(kind) && clock.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Asks the question through the service and waits for the window to close:
// the answer, or nothing when none came.
std::optional<bool> AskAndWait(const QString& question) {
    std::optional<bool> answer;
    Notices::AskUser(question, [&answer](bool yes) { answer = yes; });
    WaitClosed(Kind::Ask);
    return answer;
}

// Shows the window through its service, the way the program does, and
// waits until it has closed.
void ShowThroughService(Kind kind, const QString& text, bool autoDismiss = false) {
    switch (kind) {
    case Kind::Msg:
        Notices::MsgUser(text, autoDismiss);
        break;
    case Kind::Notify:
        Notices::NotifyUser(text, autoDismiss);
        break;
    case Kind::NotifyBox:
        Notices::NotifyBox(text);
        break;
    case Kind::Ask:
        Notices::AskUser(text, {});
        break;
    }
    WaitClosed(kind);
}

// Runs action on the window of that kind as soon as it is on screen; if it
// never comes, or stays after the deadline, the test fails and the window is
// closed.
void WhenShown(Kind kind, std::function<void(NotificationWindow*)> action) {
    auto* poll = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, kind, action, done = false]() mutable {
        NotificationWindow* window = Current(kind);
        if (!done && window && window->isVisible()) {
            done = true;
            action(window);
        }
        if (clock->elapsed() > 10000) {
            if (NotificationWindow* stuck = Current(kind)) {
                ADD_FAILURE() << "window still open after 10 s";
                stuck->done(QDialog::Rejected);
            } else if (!done) {
                ADD_FAILURE() << "window never shown";
            }
        }
        if (done && !Current(kind)) {
            poll->stop();
            poll->deleteLater();
            delete clock;
        } else if (clock->elapsed() > 10000) {
            poll->stop();
            poll->deleteLater();
            delete clock;
        }
    });
    poll->start(5);
}

// How a message of the mode looks by the settings file, as the cycle reads it.
MessageLook StoredLook(int mode) {
    return Cycle({}).LookOf(mode);
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class NotifyWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::ResetSettings(); }
    void TearDown() override {
        for (Kind kind : {Kind::Msg, Kind::Notify, Kind::NotifyBox, Kind::Ask})
            if (NotificationWindow* window = Current(kind))
                window->done(QDialog::Rejected);
        FlushDeletes();
    }
};

// A table of cases. Each row's name names its test and is what a failure
// prints of it.
template <class Case>
class NotifyCases : public NotifyWindowsTest, public ::testing::WithParamInterface<Case> {};

template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// ---------------------------------------------------------------------------
// What every window looks like

struct LookCase {
    const char* name;
    Kind kind;
    QRect message;
    QStringList buttons;    // object names, left to right
    QStringList captions;   // their texts
    QList<int> buttonLefts; // their left edges (all at top 106, 80 x 20)
    const char* defaultButton;
    bool returnCloses;
};

using WindowLook = NotifyCases<LookCase>;

TEST_P(WindowLook, TitleSizePlaceAndControls) {
    const LookCase& c = GetParam();
    NotificationWindow* window = Instance(c.kind);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvanti Dozel"));
    EXPECT_EQ(window->size(), QSize(387, 146));
    EXPECT_EQ(window->minimumSize(), QSize(387, 146));
    EXPECT_EQ(window->maximumSize(), QSize(387, 146));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), c.kind == Kind::Msg);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(window->x() + 387 / 2, screen.center().x(), 1);
    EXPECT_NEAR(window->y() + 146 / 2, screen.center().y(), 1);

    auto* message = Find<QLabel>(window, "stMsg");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->geometry(), c.message);
    EXPECT_EQ(message->text(), QStringLiteral("Message"));
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_TRUE(message->wordWrap());

    auto* canvas = window->findChild<QLabel*>(QStringLiteral("Canvas1"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->geometry(), QRect(20, 14, 48, 48));
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
    ASSERT_FALSE(canvas->pixmap().isNull()) << "the picture is missing";
    EXPECT_EQ(canvas->pixmap().size(), QSize(48, 48));

    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), c.buttons.size());
    for (int i = 0; i < c.buttons.size(); ++i) {
        auto* button = window->findChild<QPushButton*>(c.buttons.at(i));
        ASSERT_TRUE(button) << c.buttons.at(i).toStdString();
        EXPECT_EQ(button->text(), c.captions.at(i));
        EXPECT_EQ(button->geometry(), QRect(c.buttonLefts.at(i), 106, 80, 20));
        EXPECT_EQ(button->isDefault(), c.buttons.at(i) == QLatin1String(c.defaultButton))
            << c.buttons.at(i).toStdString();
    }

    if (c.kind == Kind::Msg) {
        auto* heading = Find<QLabel>(window, "StaticText1");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QStringLiteral("Orvanti Dozel - Notification"));
        EXPECT_EQ(heading->geometry(), QRect(80, 14, 287, 20));
        EXPECT_TRUE(heading->font().bold());
        EXPECT_EQ(heading->textFormat(), Qt::PlainText);
    }
}

TEST_P(WindowLook, KeysAndTheWindowStaysItsSize) {
    const LookCase& c = GetParam();
    const QString longText = QStringLiteral("<b>Not bold</b> ") + QString(2000, QLatin1Char('w')) +
                             QStringLiteral(" and many words after it").repeated(40);
    bool closed = false;
    WhenShown(c.kind, [&](NotificationWindow* window) {
        EXPECT_EQ(Find<QLabel>(window, "stMsg")->text(), longText);
        EXPECT_EQ(window->size(), QSize(387, 146));
        EXPECT_EQ(Find<QLabel>(window, "stMsg")->size(), c.message.size());
        // Modal to no window in particular, so that the tray keeps
        // answering; a window nobody asked for is not modal at all.
        EXPECT_EQ(window->windowModality(), window->testAttribute(Qt::WA_ShowWithoutActivating)
                                                ? Qt::NonModal
                                                : Qt::WindowModal);

        // Escape never closes these windows.
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());

        QPointer<NotificationWindow> guard(window);
        QTest::keyClick(window, Qt::Key_Return);
        if (c.returnCloses) {
            EXPECT_TRUE(!guard || !guard->isVisible());
        } else {
            ASSERT_TRUE(guard);
            EXPECT_TRUE(guard->isVisible());
            window->findChild<QPushButton*>(QStringLiteral("btnNo"))->click();
        }
        closed = true;
    });
    ShowThroughService(c.kind, longText);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Current(c.kind), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLook,
    ::testing::Values(
        LookCase{"Msg", Kind::Msg, QRect(80, 44, 287, 50), {"btnOk"}, {"OK"}, {153}, "btnOk", true},
        LookCase{"Notify",
                 Kind::Notify,
                 QRect(80, 14, 287, 80),
                 {"btnOk"},
                 {"OK"},
                 {153},
                 "btnOk",
                 true},
        LookCase{"NotifyBox",
                 Kind::NotifyBox,
                 QRect(80, 14, 287, 80),
                 {"btnOk"},
                 {"OK"},
                 {153},
                 "btnOk",
                 true},
        LookCase{"Ask",
                 Kind::Ask,
                 QRect(80, 14, 287, 80),
                 {"btnYes", "btnNo"},
                 {"Yes", "No"},
                 {195, 287},
                 "",
                 false}),
    CaseName());

// ---------------------------------------------------------------------------
// Who opened the window: the user's own action, or the program of its accord

struct OpeningCase {
    const char* name;
    Kind kind;
    bool inCommand; // shown while a command of the status menu runs
    bool asked;
};

using Opening = NotifyCases<OpeningCase>;

// Asked for, a window is modal and takes the focus, and a screen reader hears
// it as an alert as the focus comes to it. Unasked, it keeps above the other
// windows without taking the focus, and a screen reader hears it as a
// notification, which it speaks wherever the focus is.
TEST_P(Opening, FocusStackingAndWhatAScreenReaderHears) {
    const OpeningCase& c = GetParam();
    bool seen = false;
    WhenShown(c.kind, [&](NotificationWindow* window) {
        seen = true;
        EXPECT_EQ(window->isModal(), c.asked);
        EXPECT_EQ(window->testAttribute(Qt::WA_ShowWithoutActivating), !c.asked);
        if (!c.asked) {
            EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(),
                  c.asked ? QAccessible::AlertMessage : QAccessible::Notification);
        EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("Saved or not"));
        window
            ->findChild<QPushButton*>(c.kind == Kind::Ask ? QStringLiteral("btnNo")
                                                          : QStringLiteral("btnOk"))
            ->click();
    });
    if (c.inCommand) {
        const UnaskedWindow::UserAction command;
        ShowThroughService(c.kind, QStringLiteral("Saved or not"));
    } else {
        ShowThroughService(c.kind, QStringLiteral("Saved or not"));
    }
    EXPECT_TRUE(seen);
}

// While a command waits in a loop of its own (the colour dialog), the
// program goes on (the tick runs in that loop): a notice that comes up
// meanwhile was not asked for by the command.
TEST_F(NotifyWindowsTest, NoticeWhileACommandsWindowWaitsIsUnasked) {
    const UnaskedWindow::UserAction command;
    EXPECT_TRUE(UnaskedWindow::UserAsked());
    QEventLoop commandsWindow;
    bool askedMeanwhile = true;
    QTimer::singleShot(0, [&] {
        askedMeanwhile = UnaskedWindow::UserAsked();
        commandsWindow.quit();
    });
    commandsWindow.exec();
    EXPECT_FALSE(askedMeanwhile);
    EXPECT_TRUE(UnaskedWindow::UserAsked());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Opening,
    ::testing::Values(OpeningCase{"MessageAtASwitch", Kind::Msg, false, false},
                      OpeningCase{"MessageWhileACommandRuns", Kind::Msg, true, false},
                      OpeningCase{"NoticeOfItsOwnAccord", Kind::Notify, false, false},
                      OpeningCase{"NoticeOfACommand", Kind::Notify, true, true},
                      OpeningCase{"HelpsNotice", Kind::NotifyBox, true, true},
                      OpeningCase{"QuestionAfterApply", Kind::Ask, false, true}),
    CaseName());

// ---------------------------------------------------------------------------
// Dismissing

struct DismissCase {
    const char* name;
    Kind kind;
    bool autoDismiss;
};

using Dismiss = NotifyCases<DismissCase>;

TEST_P(Dismiss, ClosesByItselfOnlyWhenAsked) {
    const DismissCase& c = GetParam();
    bool clicked = false;
    bool timedOut = false;
    WhenShown(c.kind, [&](NotificationWindow* window) {
        auto* timer = window->findChild<QTimer*>(QStringLiteral("DismissTimer"));
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->isActive(), c.autoDismiss);
        if (c.autoDismiss) {
            // Set for the 30 seconds the user sees; run again shorter, the
            // window closes by itself within the test's patience.
            EXPECT_EQ(timer->interval(), 30000);
            QObject::connect(timer, &QTimer::timeout, [&] { timedOut = true; });
            timer->start(50);
        } else {
            clicked = true;
            window->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        }
    });
    ShowThroughService(c.kind, QStringLiteral("Hello"), c.autoDismiss);
    EXPECT_EQ(clicked, !c.autoDismiss);
    EXPECT_EQ(timedOut, c.autoDismiss);
    EXPECT_EQ(Current(c.kind), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, Dismiss,
                         ::testing::Values(DismissCase{"MsgAuto", Kind::Msg, true},
                                           DismissCase{"MsgStays", Kind::Msg, false},
                                           DismissCase{"NotifyAuto", Kind::Notify, true},
                                           DismissCase{"NotifyStays", Kind::Notify, false}),
                         CaseName());

TEST_F(NotifyWindowsTest, DismissTimeIsThirtySeconds) {
    MsgWindow* window = MsgWindow::Instance();
    auto* timer = Find<QTimer>(window, "DismissTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    window->StartTimer();
    EXPECT_EQ(timer->interval(), 30000);
    EXPECT_FALSE(timer->isSingleShot());
    Find<QPushButton>(window, "btnOk")->click();
    EXPECT_EQ(MsgWindow::Current(), nullptr);
}

// ---------------------------------------------------------------------------
// One window per class

TEST_F(NotifyWindowsTest, OneWindowPerClassAndAClosedOneIsGone) {
    QPointer<NotifyWindow> first = NotifyWindow::Instance();
    EXPECT_EQ(NotifyWindow::Instance(), first.data());
    EXPECT_EQ(NotifyWindow::Current(), first.data());
    EXPECT_EQ(NotifyBoxWindow::Current(), nullptr);
    Find<QPushButton>(first, "btnOk")->click();
    EXPECT_EQ(NotifyWindow::Current(), nullptr);
    FlushDeletes();
    EXPECT_TRUE(first.isNull());
    NotifyWindow* second = NotifyWindow::Instance();
    EXPECT_EQ(second->message(), QStringLiteral("Message"));
}

TEST_F(NotifyWindowsTest, ASecondNoticeWhileOneIsUpComesAfterItAndNeitherIsLost) {
    // The tray menu stays usable while a notice is up, so a second notice
    // can come meanwhile. Every call returns at once. The same words only
    // bring the notice forward; other words wait until it has closed, so
    // that the first notice keeps its own text (the first start's, say).
    Notices::NotifyUser(QStringLiteral("First"), false);
    QPointer<NotifyWindow> first = NotifyWindow::Current();
    ASSERT_TRUE(first);
    Notices::NotifyUser(QStringLiteral("First"), false);
    for (int i = 0; i < 3; ++i)
        Notices::NotifyUser(QStringLiteral("Second"), false);
    EXPECT_EQ(NotifyWindow::Current(), first.data());
    EXPECT_EQ(first->message(), QStringLiteral("First"));

    Find<QPushButton>(first, "btnOk")->click();
    FlushDeletes();
    ASSERT_TRUE(first.isNull());
    QPointer<NotifyWindow> second = NotifyWindow::Current();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->message(), QStringLiteral("Second"));
    Find<QPushButton>(second, "btnOk")->click();
    FlushDeletes();
    EXPECT_EQ(NotifyWindow::Current(), nullptr);
}

// ---------------------------------------------------------------------------
// The question

TEST_F(NotifyWindowsTest, AskUserAnswersEachQuestionAfresh) {
    WhenShown(Kind::Ask, [](NotificationWindow* window) {
        EXPECT_EQ(window->message(), QStringLiteral("Would you like to reset the counter?"));
        window->findChild<QPushButton*>(QStringLiteral("btnYes"))->click();
    });
    EXPECT_EQ(AskAndWait(QStringLiteral("Would you like to reset the counter?")), true);

    // The previous "Yes" does not carry over to a "No".
    WhenShown(Kind::Ask, [](NotificationWindow* window) {
        window->findChild<QPushButton*>(QStringLiteral("btnNo"))->click();
    });
    EXPECT_EQ(AskAndWait(QStringLiteral("Again?")), false);

    // Nor to a window closed by the desktop.
    WhenShown(Kind::Ask, [](NotificationWindow* window) { window->close(); });
    EXPECT_EQ(AskAndWait(QStringLiteral("Once more?")), false);

    // A second question while one is up is not asked: it gets a no at once,
    // and the first keeps its own answer.
    std::optional<bool> first, second;
    Notices::AskUser(QStringLiteral("First?"), [&](bool yes) { first = yes; });
    Notices::AskUser(QStringLiteral("Second?"), [&](bool yes) { second = yes; });
    EXPECT_EQ(second, false);
    ASSERT_NE(AskWindow::Current(), nullptr);
    EXPECT_EQ(AskWindow::Current()->message(), QStringLiteral("First?"));
    EXPECT_FALSE(first.has_value());
    Find<QPushButton>(AskWindow::Current(), "btnYes")->click();
    EXPECT_EQ(first, true);
}

// ---------------------------------------------------------------------------
// Very long messages: the window keeps and shows their start, and never cuts
// a character in two.

struct LongMessage {
    const char* name;
    QString text;
    QString shown;
};

using LongMessages = NotifyCases<LongMessage>;

TEST_P(LongMessages, TheWindowShowsTheStartOfAVeryLongMessage) {
    const LongMessage& c = GetParam();
    QString label;
    QString description;
    WhenShown(Kind::Msg, [&](NotificationWindow* window) {
        label = Find<QLabel>(window, "stMsg")->text();
        description = window->accessibleDescription();
        Find<QPushButton>(window, "btnOk")->click();
    });
    Notices::MsgUser(c.text, false);
    WaitClosed(Kind::Msg);
    EXPECT_EQ(label, c.shown);
    EXPECT_EQ(description, c.shown);
}

const QString kEllipsis(QChar(0x2026));
const QString kFull = QString(4096, QLatin1Char('a'));
// U+1F600, two UTF-16 units, placed so that the limit falls between them.
const QString kPair = QString::fromUcs4(U"\U0001F600");

INSTANTIATE_TEST_SUITE_P(
    Messages, LongMessages,
    ::testing::Values(LongMessage{"AsLongAsItCanBe", kFull, kFull},
                      LongMessage{"OneCharacterMore", kFull + QLatin1Char('b'), kFull + kEllipsis},
                      LongMessage{"AMegabyte", QString(1 << 20, QLatin1Char('m')),
                                  QString(4096, QLatin1Char('m')) + kEllipsis},
                      LongMessage{"ACharacterAcrossTheLimit",
                                  QString(4095, QLatin1Char('a')) + kPair + QLatin1Char('z'),
                                  QString(4095, QLatin1Char('a')) + kEllipsis}),
    CaseName());

// ---------------------------------------------------------------------------
// The message's colour

struct ColourCase {
    const char* name;
    int mode;
    const char* settings;
    bool coloured;
    QColor colour;
};

using MsgColour = NotifyCases<ColourCase>;

TEST_P(MsgColour, ComesFromTheKeysOfTheMode) {
    const ColourCase& c = GetParam();
    TestSupport::WriteSettings(QByteArray(c.settings));
    QColor defaultBackground;
    {
        QWidget plain;
        defaultBackground = plain.palette().color(QPalette::Window);
    }

    QColor shown;
    WhenShown(Kind::Msg, [&](NotificationWindow* window) {
        auto* msg = static_cast<MsgWindow*>(window);
        EXPECT_EQ(msg->hasBackgroundColour(), c.coloured);
        shown = QColor(window->grab().toImage().pixel(10, 140));
        Find<QPushButton>(msg, "btnOk")->click();
    });
    Notices::MsgUser(QStringLiteral("Time to take a break from this computer!"), true,
                     StoredLook(c.mode));
    WaitClosed(Kind::Msg);
    EXPECT_EQ(shown, c.coloured ? c.colour : defaultBackground);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MsgColour,
    ::testing::Values(
        ColourCase{"BreakColoured", Cycle::ModeBreak,
                   "BreakMsgHasColour=True\nBreakMsgColour=#81EEFF\n"
                   "WorkMsgHasColour=True\nWorkMsgColour=#32C23C\n",
                   true, QColor(129, 238, 255)},
        ColourCase{"BreakFlagOff", Cycle::ModeBreak,
                   "BreakMsgHasColour=False\nBreakMsgColour=#81EEFF\n"
                   "WorkMsgHasColour=True\nWorkMsgColour=#32C23C\n",
                   false, QColor()},
        ColourCase{"WorkColoured", Cycle::ModeWork,
                   "BreakMsgHasColour=True\nBreakMsgColour=#81EEFF\n"
                   "WorkMsgHasColour=TRUE\nWorkMsgColour=#32C23C\n",
                   true, QColor(50, 194, 60)},
        ColourCase{"NoModeUsesWorkKeys", -1,
                   "BreakMsgHasColour=True\nBreakMsgColour=#81EEFF\n"
                   "WorkMsgHasColour=true\nWorkMsgColour=#32C23C\n",
                   true, QColor(50, 194, 60)},
        ColourCase{"FlagMissing", Cycle::ModeWork, "WorkMsgColour=#32C23C\n", false, QColor()},
        ColourCase{"FlagNotTrue", Cycle::ModeWork, "WorkMsgHasColour=yes\nWorkMsgColour=#32C23C\n",
                   false, QColor()},
        ColourCase{"UnreadableColourIsBlack", Cycle::ModeBreak,
                   "BreakMsgHasColour=True\nBreakMsgColour=#GG\n", true, QColor(0, 0, 0)},
        ColourCase{"MissingColourIsBlack", Cycle::ModeBreak, "BreakMsgHasColour=True\n", true,
                   QColor(0, 0, 0)},
        ColourCase{"ShortColour", Cycle::ModeBreak, "BreakMsgHasColour=True\nBreakMsgColour=#FF\n",
                   true, QColor(0, 0, 255)}),
    CaseName());

TEST_F(NotifyWindowsTest, EachNewMessageReadsTheColourAgain) {
    TestSupport::WriteSettings("BreakMsgHasColour=True\nBreakMsgColour=#81EEFF\n");
    QColor first;
    WhenShown(Kind::Msg, [&](NotificationWindow* window) {
        first = static_cast<MsgWindow*>(window)->backgroundColour();
        PrefKeys::Put("BreakMsgColour", QStringLiteral("#102030"));
        Find<QPushButton>(window, "btnOk")->click();
    });
    Notices::MsgUser(QStringLiteral("One"), false, StoredLook(Cycle::ModeBreak));
    WaitClosed(Kind::Msg);
    EXPECT_EQ(first, QColor(129, 238, 255));

    QColor second;
    WhenShown(Kind::Msg, [&](NotificationWindow* window) {
        second = static_cast<MsgWindow*>(window)->backgroundColour();
        Find<QPushButton>(window, "btnOk")->click();
    });
    Notices::MsgUser(QStringLiteral("Two"), false, StoredLook(Cycle::ModeBreak));
    WaitClosed(Kind::Msg);
    EXPECT_EQ(second, QColor(0x10, 0x20, 0x30));
}

// ---------------------------------------------------------------------------
// Bringing the program forward

// Counts how often a window became the active one.
class ActivationCounter : public QObject {
public:
    explicit ActivationCounter(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            ++count;
        return false;
    }
};

TEST_F(NotifyWindowsTest, BringToFrontActivatesOurWindowNotTheTrayIcon) {
    QWidget ours;
    ours.resize(100, 100);
    ours.show();
    // What an XEmbed tray icon is made of: a window beside the window manager.
    QWidget trayIcon(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    trayIcon.resize(22, 22);
    trayIcon.show();
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    ActivationCounter trayActivations(&trayIcon);
    Notices::BringToFront();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ours));
    EXPECT_TRUE(other.isHidden());
    EXPECT_EQ(trayActivations.count, 0);
}

TEST_F(NotifyWindowsTest, BringToFrontLeavesTheFocusWithAModalWindow) {
    QWidget ours;
    ours.resize(100, 100);
    ours.show();
    bool activeDuringBringToFront = false;
    WhenShown(Kind::NotifyBox, [&](NotificationWindow* window) {
        Notices::BringToFront();
        activeDuringBringToFront = QTest::qWaitForWindowActive(window);
        window->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    Notices::NotifyBox(QStringLiteral("User manual was not found, it is missing."));
    WaitClosed(Kind::NotifyBox);
    EXPECT_TRUE(activeDuringBringToFront);
}

// The Preferences command while a break message is up: the preferences
// window gets the focus, the message only comes forward.
TEST_F(NotifyWindowsTest, BringToFrontLeavesAnUnaskedMessageWithoutTheFocus) {
    QWidget ours;
    ours.resize(100, 100);
    ours.show();
    bool oursActive = false;
    int messageActivations = -1;
    WhenShown(Kind::Msg, [&](NotificationWindow* window) {
        ActivationCounter counter(window);
        Notices::BringToFront();
        oursActive = QTest::qWaitForWindowActive(&ours);
        messageActivations = counter.count;
        window->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    Notices::MsgUser(QStringLiteral("Time to take a break from this computer!"), false);
    WaitClosed(Kind::Msg);
    EXPECT_TRUE(oursActive);
    EXPECT_EQ(messageActivations, 0);
}

} // namespace

// The 48-pixel pictures on screens of different density: drawn for the
// screen's own pixels, never blown up from the ordinary drawing when a dense
// one exists.
struct DensityCase {
    const char* name;
    qreal ratio;
    bool withDense;
    int pixels;     // the pixmap's side in device pixels
    bool fromDense; // whether its pixels come from the dense drawing
};

class PictureDensity : public ::testing::TestWithParam<DensityCase> {};

TEST_P(PictureDensity, ThePictureIsDrawnForTheScreensPixels) {
    const DensityCase& c = GetParam();
    const QImage picture = Pictures::Notify48();
    const QImage dense = Pictures::Notify48Dense();
    ASSERT_FALSE(picture.isNull()) << "the build makes \"10.png\"";
    ASSERT_EQ(dense.size(), QSize(96, 96)) << "the build makes \"10@2x.png\" at 96 pixels";

    const QPixmap shown = Pictures::ForScreen(picture, c.withDense ? dense : QImage(), 48, c.ratio);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(c.pixels, c.pixels));
    // Whatever the density, it takes the same room in the window.
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(48, 48));
    const QImage expected =
        (c.fromDense ? dense : picture)
            .scaled(c.pixels, c.pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PictureDensity,
    ::testing::Values(DensityCase{"Ordinary", 1.0, true, 48, false},
                      DensityCase{"Double", 2.0, true, 96, true},
                      DensityCase{"OneAndAHalf", 1.5, true, 72, true},
                      DensityCase{"DoubleWithoutDenseDrawing", 2.0, false, 96, false}),
    [](const ::testing::TestParamInfo<DensityCase>& info) { return info.param.name; });
