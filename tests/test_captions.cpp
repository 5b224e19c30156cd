// Every one-line caption of the program's windows can be read whole: none
// is wider than its box at the desktop's font resolution. Every window
// takes its letters from one rule: the sizes of the layout are those of a
// desktop whose system font is 13 points, scaled to this desktop's. And no
// control covers another, none is cut off by what holds it, and the Tab key
// reaches each one that takes the focus.

#include "about/aboutwindow.h"
#include "notices/notifywindows.h"
#include "settings/preferenceswindow.h"
#include "support/findcontrol.h"
#include "widgets/captions.h"
#include "widgets/controlbuilder.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

void ExpectCaptionsFit(QWidget* window) {
    int checked = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        ++checked;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->width())
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
    EXPECT_GT(checked, 0) << "no one-line caption looked at";
}

// The application's font for the length of a test.
class DefaultFont {
public:
    explicit DefaultFont(qreal points) : m_saved(QApplication::font()) {
        QFont font = m_saved;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~DefaultFont() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

// At the usual default sizes and at a large one.
class Captions : public ::testing::TestWithParam<qreal> {
protected:
    DefaultFont font{GetParam()};
};

TEST_P(Captions, PreferencesWindow) {
    ExpectCaptionsFit(PreferencesWindow::Instance());
    delete PreferencesWindow::Instance();
}

TEST_P(Captions, AboutWindow) {
    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    ExpectCaptionsFit(about.get());
}

TEST_P(Captions, MessageWindow) {
    MsgWindow* window = MsgWindow::Instance();
    ExpectCaptionsFit(window);
    window->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(DefaultSizes, Captions, ::testing::Values(9.0, 11.0, 16.0));

struct SizeCase {
    qreal defaultPoints;
    int specified;
    qreal shown;
};

TEST(FontRule, ScalesTheLayoutsSizesToTheDefaultFont) {
    const SizeCase cases[] = {
        {13, 11, 11},  {13, 14, 14}, {9, 11, 7.5},  {9, 14, 9.5}, {9, 12, 8.5},   {9, 10, 7},
        {10, 11, 8.5}, {10, 12, 9},  {11, 11, 9.5}, {6, 11, 7},   {16, 14, 17.0}, {8, 13, 8},
    };
    for (const SizeCase& c : cases) {
        DefaultFont font(c.defaultPoints);
        EXPECT_DOUBLE_EQ(ScaledPointSize(c.specified), c.shown)
            << c.specified << " points at a default of " << c.defaultPoints;
    }
}

// The smaller captions stay smaller than the body text, in all three kinds
// of window: the rule reaches them all.
TEST(FontRule, EveryKindOfWindowFollowsIt) {
    DefaultFont font(10);
    PreferencesWindow* prefs = PreferencesWindow::Instance();
    EXPECT_DOUBLE_EQ(Find<QPushButton>(prefs, "btnPlayWork")->font().pointSizeF(), 8.5);
    EXPECT_DOUBLE_EQ(Find<QCheckBox>(prefs, "cbWorkSound")->font().pointSizeF(), 10);
    EXPECT_LT(Find<QLabel>(prefs, "stWorkVol")->font().pointSizeF(),
              Find<QCheckBox>(prefs, "cbWorkSound")->font().pointSizeF());
    delete prefs;

    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    EXPECT_DOUBLE_EQ(Find<QLabel>(about.get(), "stVersion")->font().pointSizeF(), 9);
    EXPECT_DOUBLE_EQ(Find<QLabel>(about.get(), "stProgramName")->font().pointSizeF(), 11);
    EXPECT_DOUBLE_EQ(Find<QPushButton>(about.get(), "btnOk")->font().pointSizeF(), 10);

    MsgWindow* message = MsgWindow::Instance();
    EXPECT_DOUBLE_EQ(Find<QLabel>(message, "stMsg")->font().pointSizeF(), 10);
    EXPECT_TRUE(Find<QLabel>(message, "StaticText1")->font().bold());
    message->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------
// Where the controls stand

// The controls of a window: named widgets that hold no named widget of their
// own (the tab panel and its pages hold controls; Qt's own parts are left
// out), and that the layout does not hide.
QList<QWidget*> Controls(QWidget* window) {
    const auto named = [](const QWidget* widget) {
        const QString name = widget->objectName();
        return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
    };
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!named(widget) || widget->isHidden() || qobject_cast<TabPanel*>(widget))
            continue;
        bool holdsControls = false;
        for (const QWidget* inner : widget->findChildren<QWidget*>())
            holdsControls = holdsControls || named(inner);
        if (!holdsControls)
            controls << widget;
    }
    return controls;
}

std::string Name(const QWidget* widget) {
    return widget->objectName().toStdString();
}

// Two controls on one page never cover each other, and each lies whole
// inside what holds it (a control pushed past its page's edge is cut off).
void ExpectNoOverlapAndNothingCutOff(QWidget* window) {
    const QList<QWidget*> controls = Controls(window);
    ASSERT_GT(controls.size(), 1);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        EXPECT_TRUE(a->parentWidget()->rect().contains(a->geometry()))
            << Name(a) << " is cut off by " << Name(a->parentWidget());
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls[j];
            if (a->parentWidget() != b->parentWidget())
                continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << Name(a) << " and " << Name(b) << " overlap";
        }
    }
}

// Pressing Tab again and again from the window's first control reaches
// every visible control that takes the focus by Tab.
void ExpectTabReachesEveryControl(QWidget* window) {
    QSet<QWidget*> wanted;
    for (QWidget* control : Controls(window)) {
        if (control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            wanted.insert(control);
    }
    ASSERT_FALSE(wanted.isEmpty());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QSet<QWidget*> reached;
    for (int press = 0; press < 3 * int(wanted.size()) + 10; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = window;
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget* control : wanted)
        EXPECT_TRUE(reached.contains(control)) << Name(control) << " is never reached by Tab";
}

TEST(Layout, PreferencesWindowOnEachPage) {
    PreferencesWindow* window = PreferencesWindow::Instance();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* tabs = window->findChild<TabPanel*>(QStringLiteral("TabPanel1"));
    ASSERT_NE(tabs, nullptr);
    ExpectNoOverlapAndNothingCutOff(window);
    for (int page = 0; page < tabs->PageCount(); ++page) {
        SCOPED_TRACE(page);
        tabs->SetValue(page);
        ExpectTabReachesEveryControl(window);
    }
    delete window;
}

TEST(Layout, AboutWindow) {
    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    about->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    ExpectNoOverlapAndNothingCutOff(about.get());
    ExpectTabReachesEveryControl(about.get());
}

TEST(Layout, NotificationWindows) {
    const auto check = [](NotificationWindow* window) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ExpectNoOverlapAndNothingCutOff(window);
        ExpectTabReachesEveryControl(window);
        window->done(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    check(MsgWindow::Instance());
    check(NotifyWindow::Instance());
    check(AskWindow::Instance());
}

} // namespace
