// The preferences window: its layout, loading and saving, the handlers, the
// reset question, the keys that hide it, its menu bar and the close at quit.

#include "app/app.h"
#include "app/cycle.h"
#include "app/cycletimer.h"
#include "app/title.h"
#include "audio/sound.h"
#include "base/colourtext.h"
#include "base/resources.h"
#include "platform/loginitems.h"
#include "settings/menubar.h"
#include "settings/minutes.h"
#include "settings/preferenceswindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "support/fakedesktop.h"
#include "support/findcontrol.h"
#include "support/services.h"
#include "support/support.h"
#include "widgets/controlbuilder.h"
#include "widgets/smartcolorwell.h"
#include "widgets/tabpanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

using PrefKeys::Key;
using TestSupport::ReadSettings;
using TestSupport::WriteSettings;

namespace {

// Returns the whole file, or empty bytes when it cannot be opened, so a missing file and an empty
// one compare the same.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first; a failed ASSERT here returns from this helper only, and the
// calling test carries on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Sorted, so the comparison does not depend on the order findChildren returns widgets in.
QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets)
        names << widget->objectName();
    names.sort();
    return names;
}

// A fresh window for each test, over a fresh settings folder; questions are
// answered from the recorder's queue.
class PrefsWindow : public ::testing::Test {
protected:
    // Settings and the program's autostart entry are cleared before the window exists, and the
    // cycle is given its work period before the window is pointed at it.
    void SetUp() override {
        TestSupport::ResetSettings();
        QFile::remove(LoginItems::AutostartFile());
        // A work period is in force; nothing ticks.
        cycle.SetState(Cycle::ModeWork, 0, 3600);
        // The window keeps a pointer to the fixture's cycle; TearDown deletes the window before
        // the fixture's members, the cycle among them, are destroyed.
        window = PreferencesWindow::Instance();
        window->SetCycle(&cycle);
    }

    // Deletes whatever Instance returns at that moment, which is why a test that ends the window
    // another way fetches a fresh one before returning.
    void TearDown() override { delete PreferencesWindow::Instance(); }

    // The first-run file, then every control filled from it; tests of layout and keys need this,
    // since before loading the sound lists are empty.
    void LoadDefaults() {
        PrefKeys::WriteFirstRunDefaults();
        window->LoadEverything();
    }

    // A control of the window by its object name.
    QWidget* Control(const QString& name) const { return Find<QWidget>(window, qPrintable(name)); }

    // Waiting for exposure lets visibility and geometry checks read the laid-out window.
    void Show() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Notices, questions and sounds the window sends are recorded as text, and questions take
    // their answers from its queue.
    RecordingNotifications notes;
    // Built with empty wiring; SetUp gives it a one-hour work period with the counter at zero.
    Cycle cycle{Cycle::Wiring{}};
    PreferencesWindow* window = nullptr;
};

// ---------------------------------------------------------------- layout

// On each page every control shows whole, inside the window and below its
// menu bar, and the content area fills the window under the menu bar: a
// window sized without its menu bar would cut off the buttons at the bottom.
TEST_F(PrefsWindow, EveryControlShowsWholeBelowTheMenuBar) {
    LoadDefaults();
    Show();
    // content holds the pages and buttons; the menu bar sits outside it.
    QWidget* content = Find<QWidget>(window, "content");
    const QRect menuBar = Find<QMenuBar>(window, "MenuBar1")->geometry();
    EXPECT_GT(menuBar.height(), 0);
    // QRect's bottom is inclusive, so the content starts one pixel below it and takes the rest of
    // the window's height.
    EXPECT_EQ(QRect(content->mapTo(window, QPoint()), content->size()),
              QRect(0, menuBar.bottom() + 1, window->width(), window->height() - menuBar.height()));
    for (int tab : {0, 1}) {
        Find<TabPanel>(window, "TabPanel1")->SetValue(tab);
        int seen = 0;
        for (QWidget* control : content->findChildren<QWidget*>()) {
            // Unnamed widgets and Qt's internal qt_ children are not the window's controls, and
            // hidden ones belong to the other page.
            if (control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_")) || !control->isVisible())
                continue;
            ++seen;
            const QRect where(control->mapTo(window, QPoint()), control->size());
            EXPECT_TRUE(window->rect().contains(where))
                << control->objectName().toStdString() << " is cut off on tab " << tab;
            EXPECT_FALSE(where.intersects(menuBar))
                << control->objectName().toStdString() << " is under the menu bar";
        }
        // At least one control per page, so a page that shows nothing cannot pass.
        EXPECT_GT(seen, 0);
    }
    // Not resizable, and no buttons but the title.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Before LoadEverything, controls hold what they were built with: placeholder labels, empty fields
// and lists, volumes at zero and the title Untitled.
TEST_F(PrefsWindow, FreshWindowShowsItsInitialStateBeforeLoading) {
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    // What the cycle engine plays before the first loading: no name, volume 0.
    EXPECT_EQ(Find<QComboBox>(window, "edWorkSound")->count(), 0);
    EXPECT_EQ(Find<QComboBox>(window, "edBreakSound")->count(), 0);
    EXPECT_EQ(Find<QComboBox>(window, "edWorkSound")->currentText(), QString());
    EXPECT_EQ(Find<QSlider>(window, "WorkVolume")->value(), 0);
    EXPECT_EQ(Find<QSlider>(window, "BreakVolume")->value(), 0);
    EXPECT_EQ(Find<QLabel>(window, "stWork")->text(), QStringLiteral("..."));
    EXPECT_EQ(Find<QLabel>(window, "stPostpone")->text(), QStringLiteral("..."));
    EXPECT_EQ(Find<QLabel>(window, "stWorkLevel")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLabel>(window, "stBreakLevel")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLabel>(window, "stInfo")->text(), QStringLiteral("info..."));
    // "&&" in a button's text shows a single ampersand instead of marking a shortcut letter.
    EXPECT_EQ(Find<QPushButton>(window, "btnHide")->text(), QStringLiteral("Apply && hide"));
}

TEST_F(PrefsWindow, EachTabShowsExactlyItsTwelveControls) {
    LoadDefaults();
    Show();
    TabPanel* tabs = Find<TabPanel>(window, "TabPanel1");
    // Twelve controls per page, listed in different orders; the sort below makes order irrelevant.
    const QStringList work{"cbWorkMsg",   "stWorkMsg",   "edWorkMsg",   "cbWorkColour",
                           "cwWork",      "cbWorkSound", "cbWorkSpeak", "edWorkSound",
                           "btnPlayWork", "WorkVolume",  "stWorkLevel", "stWorkVol"};
    const QStringList breakPage{"cbBreakMsg",   "BreakVolume",  "stBreakVol", "btnPlayBreak",
                                "edBreakSound", "cbBreakSound", "cwBreak",    "cbBreakColour",
                                "cbBreakSpeak", "stBreakMsg",   "edBreakMsg", "stBreakLevel"};
    const QStringList always{"cbAddToLogInItems",
                             "cbShowPrefsOnStart",
                             "Canvas1",
                             "slWork",
                             "slBreak",
                             "slPostpone",
                             "stInfo",
                             "btnApply",
                             "btnHide",
                             "btnClose"};
    const QStringList idle{"cbIdle", "edIdleMins", "StaticText8", "edIdleOption", "StaticText9"};

    // Going back to page 0 after page 1 checks that switching back shows the work controls again
    // and hides the break ones.
    for (int tab : {0, 1, 0}) {
        tabs->SetValue(tab);
        QList<QWidget*> shown;
        // Only the two pages' controls are gathered, so a visible control from neither page cannot
        // spoil the comparison.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible() &&
                (work.contains(widget->objectName()) || breakPage.contains(widget->objectName())))
                shown << widget;
        }
        QStringList expected = tab == 0 ? work : breakPage;
        expected.sort();
        EXPECT_EQ(Names(shown), expected) << "tab " << tab;
        for (const QString& name : always)
            EXPECT_TRUE(Control(name)->isVisible()) << name.toStdString();
        // The idle controls stay hidden on both pages.
        for (const QString& name : idle)
            EXPECT_FALSE(Control(name)->isVisible()) << name.toStdString();
    }
}

// What a screen reader says of the controls, read as it reads them: every
// control that takes the focus has a name, and each page's controls speak
// of their own period.
TEST_F(PrefsWindow, ScreenReadersHearANameForEveryControlThatTakesFocus) {
    LoadDefaults();
    Show();
    // Asks Qt's accessibility layer for the name a screen reader speaks; a widget with no
    // interface gives empty text, which fails the check.
    const auto spoken = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    };
    for (int tab : {0, 1}) {
        // Switches with the tab bar itself, where the layout tests use TabPanel::SetValue.
        window->findChild<QTabBar*>()->setCurrentIndex(tab);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Only what Tab can reach must be named; disabled and hidden widgets are passed over.
            if (!widget->isVisible() || !widget->isEnabled() ||
                !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            EXPECT_FALSE(spoken(widget).trimmed().isEmpty())
                << widget->objectName().toStdString() << " on tab " << tab;
        }
    }
    // Exact names for a sample of controls, including the tab panel, a label and a volume level.
    const struct {
        const char* control;
        const char* name;
    } named[] = {
        {"Canvas1", "Orvanti Dozel clock"},
        {"slPostpone", "Postpone length"},
        {"stBreak", "Chosen break period"},
        {"decPostpone", "Shorter postpone"},
        {"WorkVolume", "Work sound volume"},
        {"BreakVolume", "Break sound volume"},
        {"stBreakLevel", "Break sound volume level"},
        {"edWorkMsg", "Custom work message"},
        {"cwBreak", "Break message background colour"},
        {"TabPanel1", "Messages and sounds"},
    };
    for (const auto& n : named)
        EXPECT_EQ(spoken(Control(QLatin1String(n.control))), QLatin1String(n.name)) << n.control;
}

// ---------------------------------------------------------------- loading

TEST_F(PrefsWindow, FirstRunDefaultsLoadAsTheUserExpects) {
    LoadDefaults();
    EXPECT_EQ(Find<QSlider>(window, "slWork")->value(), 60);
    // Sixty minutes are written "1h " with a trailing space, the form the screen-reader test also
    // expects.
    EXPECT_EQ(Find<QLabel>(window, "stWork")->text(), QStringLiteral("1h "));
    EXPECT_EQ(Find<QSlider>(window, "slBreak")->value(), 15);
    EXPECT_EQ(Find<QLabel>(window, "stBreak")->text(), QStringLiteral("15m"));
    EXPECT_EQ(Find<QSlider>(window, "slPostpone")->value(), 5);
    // The postpone slider stops at 60, where work and break run to 600.
    EXPECT_EQ(Find<QSlider>(window, "slPostpone")->maximum(), 60);
    EXPECT_EQ(Find<QComboBox>(window, "edWorkSound")->currentText(), QStringLiteral("Tink"));
    EXPECT_EQ(Find<QComboBox>(window, "edBreakSound")->currentText(), QStringLiteral("Tink"));
    EXPECT_EQ(Find<QSlider>(window, "WorkVolume")->value(), 50);
    EXPECT_EQ(Find<QLabel>(window, "stBreakLevel")->text(), QStringLiteral("50"));
    // Both sound boxes load ticked, so the controls they show and hide are not hidden.
    for (QWidget* control : {static_cast<QWidget*>(Find<QSlider>(window, "WorkVolume")),
                             static_cast<QWidget*>(Find<QPushButton>(window, "btnPlayBreak")),
                             static_cast<QWidget*>(Find<QLabel>(window, "stBreakVol"))})
        EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    EXPECT_TRUE(Find<QCheckBox>(window, "cbWorkMsg")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(window, "cbBreakSpeak")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(window, "cbWorkColour")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(window, "cbBreakColour")->isChecked());
    // The message boxes ran last, so the wells are enabled with them.
    EXPECT_TRUE(Find<SmartColorWell>(window, "cwWork")->isEnabled());
    EXPECT_TRUE(Find<SmartColorWell>(window, "cwBreak")->isEnabled());
    EXPECT_EQ(Find<SmartColorWell>(window, "cwWork")->getColorAsHexString(),
              QStringLiteral("#32C23C"));
    EXPECT_FALSE(Find<QCheckBox>(window, "cbIdle")->isChecked());
    // Idle loads unticked, and its minutes field is disabled with it.
    EXPECT_FALSE(Find<QLineEdit>(window, "edIdleMins")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(window, "cbShowPrefsOnStart")->isChecked());
    EXPECT_TRUE(Find<QLabel>(window, "stInfo")->text().isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvanti Dozel - Preferences"));
    // Loading brings the window forward once and sends nothing else: no notice, question or sound.
    EXPECT_EQ(notes.calls, QStringList{QStringLiteral("BringToFront")});
}

// One stored value the program cannot use as written, with a check of how the loaded controls show
// it.
struct OddValue {
    const char* label;
    PrefKeys::Key key;
    const char* stored;
    // Gets the loaded window; a lambda, so each case can look at its own controls.
    std::function<void(PreferencesWindow*)> check;
};

// Lets gtest print a case by its label, since the std::function member has no printer.
void PrintTo(const OddValue& c, std::ostream* out) {
    *out << c.label;
}

class OddStoredValue : public PrefsWindow, public ::testing::WithParamInterface<OddValue> {};

TEST_P(OddStoredValue, LoadsAsDocumented) {
    PrefKeys::WriteFirstRunDefaults();
    // Defaults first, then one key overwritten, so every other control loads a usable value.
    PrefKeys::Put(GetParam().key, QLatin1String(GetParam().stored));
    const QByteArray before = ReadSettings();
    window->LoadEverything();
    GetParam().check(window);
    // Filling the controls stores nothing, not even the corrected values.
    EXPECT_EQ(ReadSettings(), before);
}

// Out-of-range numbers show the key's fallback, not the slider's end: WorkMins 0, -5, 700 and
// 2147483648 load as 60, while leading digits count, so "45abc" gives 45 and "12.9" gives 12.
// Sounds match without case, an unknown one selects nothing and an empty one means Tink; idle
// minutes show as typed, being limited only when saved; an empty colour is black.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddStoredValue,
    ::testing::Values(
        OddValue{"VolumeAbove100", Key::WorkVolume, "150",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "WorkVolume")->value(), 50);
                     EXPECT_EQ(Find<QLabel>(w, "stWorkLevel")->text(), QStringLiteral("50"));
                 }},
        OddValue{"SoundInLowerCase", Key::WorkSound, "tink",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QComboBox>(w, "edWorkSound")->currentText(),
                               QStringLiteral("Tink"));
                 }},
        OddValue{"UnknownSound", Key::BreakSound, "Klaxon",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QComboBox>(w, "edBreakSound")->currentIndex(), -1);
                 }},
        OddValue{"EmptySoundMeansTink", Key::BreakSound, "",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QComboBox>(w, "edBreakSound")->currentText(),
                               QStringLiteral("Tink"));
                 }},
        // A slider shows what the program runs with: a stored
        // number outside its range shows the key's fallback.
        OddValue{"WorkMinsZero", Key::WorkMins, "0",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slWork")->value(), 60);
                     EXPECT_EQ(Find<QLabel>(w, "stWork")->text(), QStringLiteral("1h "));
                 }},
        OddValue{"WorkMinsNegative", Key::WorkMins, "-5",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slWork")->value(), 60);
                 }},
        OddValue{"WorkMinsAbove600", Key::WorkMins, "700",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slWork")->value(), 60);
                 }},
        OddValue{"WorkMinsBeyondInt", Key::WorkMins, "2147483648",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slWork")->value(), 60);
                 }},
        OddValue{"WorkMinsWithTrailingText", Key::WorkMins, "45abc",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slWork")->value(), 45);
                 }},
        OddValue{"BreakMinsFraction", Key::BreakMins, "12.9",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slBreak")->value(), 12);
                 }},
        OddValue{"BreakMinsAbove600", Key::BreakMins, "1e9",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slBreak")->value(), 15);
                     EXPECT_EQ(Find<QLabel>(w, "stBreak")->text(), QStringLiteral("15m"));
                 }},
        OddValue{"PostponeAbove60", Key::PostponeMins, "90",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "slPostpone")->value(), 5);
                 }},
        OddValue{"VolumeHuge", Key::BreakVolume, "1e9",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QSlider>(w, "BreakVolume")->value(), 50);
                     EXPECT_EQ(Find<QLabel>(w, "stBreakLevel")->text(), QStringLiteral("50"));
                 }},
        OddValue{"IdleOptionOutOfRange", Key::IdleOption, "5",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QComboBox>(w, "edIdleOption")->currentIndex(), 0);
                 }},
        OddValue{"IdleMinsShownAsStored", Key::IdleMins, "75",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<QLineEdit>(w, "edIdleMins")->text(), QStringLiteral("75"));
                 }},
        OddValue{"EmptyColourIsBlack", Key::BreakMsgColour, "",
                 [](PreferencesWindow* w) {
                     EXPECT_EQ(Find<SmartColorWell>(w, "cwBreak")->getColorAsHexString(),
                               QStringLiteral("#000000"));
                 }}),
    [](const auto& info) { return std::string(info.param.label); });

// Opening the window on stored values the program cannot use and pressing
// Apply stores what the program ran with, never the sliders' ends (1 minute,
// silence).
TEST_F(PrefsWindow, ApplyOnOutOfRangeValuesStoresTheFallbacks) {
    PrefKeys::WriteFirstRunDefaults();
    // Five unusable values: below range, zero, beyond int, a huge exponent and a negative volume.
    for (const auto& [key, value] :
         {std::pair{Key::WorkMins, "-5"}, std::pair{Key::BreakMins, "0"},
          std::pair{Key::PostponeMins, "2147483648"}, std::pair{Key::WorkVolume, "1e9"},
          std::pair{Key::BreakVolume, "-1"}})
        PrefKeys::Put(key, QLatin1String(value));
    window->LoadEverything();
    // Apply stores what the sliders show, and they loaded the fallbacks 60, 15, 5, 50 and 50.
    Find<QPushButton>(window, "btnApply")->click();
    for (const auto& [key, value] :
         {std::pair{Key::WorkMins, "60"}, std::pair{Key::BreakMins, "15"},
          std::pair{Key::PostponeMins, "5"}, std::pair{Key::WorkVolume, "50"},
          std::pair{Key::BreakVolume, "50"}})
        EXPECT_EQ(PrefKeys::Text(key), QLatin1String(value)) << PrefKeys::Name(key).toStdString();
}

// Tab walks the window in its focus order, and each colour well has its
// place there: on "Work" after the colour box and before the sound box, on
// "Break" after the sound box and before the colour box. Space on the well
// opens the picker with the well's colour.
TEST_F(PrefsWindow, TabReachesEachColourWellInOrderAndSpaceOpensThePicker) {
    LoadDefaults();
    Show();
    // Tab and Space reach only the active window, so activation is awaited before any key is
    // pressed.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QStringList prompts;
    QColor offered;
    FakeDesktop desktop;
    // Stands in for the colour dialog: it records the prompt and the colour offered and returns
    // false, leaving the colour unchanged.
    desktop.pickColour = [&](QColor& colour, const QString& prompt, QWidget*) {
        prompts << prompt;
        offered = colour;
        return false;
    };
    // The services set points at desktop, declared earlier, so the desktop outlives the scope that
    // refers to it.
    ServicesScope picker([&](Services& set) { set.desktop = &desktop; });
    struct {
        int tab;
        const char* before;
        const char* well;
        const char* after;
        Key colourKey;
    } cases[] = {
        {0, "cbWorkColour", "cwWork", "cbWorkSound", Key::WorkMsgColour},
        {1, "cbBreakSound", "cwBreak", "cbBreakColour", Key::BreakMsgColour},
    };
    for (const auto& c : cases) {
        Find<TabPanel>(window, "TabPanel1")->SetValue(c.tab);
        // Each round starts at the log-in box and ends when focus comes back to it, so one round
        // visits the whole window.
        Find<QCheckBox>(window, "cbAddToLogInItems")->setFocus();
        // One round of Tab through the window, as a user would press it.
        QStringList visited;
        // At most forty presses, so a focus loop that never returns to the start still ends.
        for (int i = 0; i < 40; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
            if (QApplication::focusWidget() == Find<QCheckBox>(window, "cbAddToLogInItems"))
                break;
        }
        const qsizetype at = visited.indexOf(QLatin1String(c.well));
        // The index must be above zero so the control before the well can be read.
        ASSERT_GT(at, 0) << c.well << " not reached: " << visited.join(' ').toStdString();
        EXPECT_EQ(visited.at(at - 1), QLatin1String(c.before)) << visited.join(' ').toStdString();
        ASSERT_LT(at + 1, visited.size());
        EXPECT_EQ(visited.at(at + 1), QLatin1String(c.after)) << visited.join(' ').toStdString();

        // Space on the focused well opens the picker.
        auto* well = window->findChild<SmartColorWell*>(QLatin1String(c.well));
        well->setFocus();
        const qsizetype before = prompts.size();
        QTest::keyClick(well, Qt::Key_Space);
        ASSERT_EQ(prompts.size(), before + 1) << c.well;
        EXPECT_EQ(prompts.last(), QStringLiteral("Pick a color:"));
        // The picker is offered the well's colour; written as colours are stored, it must equal
        // the key's text from the loaded defaults.
        EXPECT_EQ(ColourText::Write(offered), PrefKeys::Text(c.colourKey));
    }
    // A well whose message is off is disabled and Tab passes it by.
    Find<QCheckBox>(window, "cbWorkMsg")->click();
    Find<TabPanel>(window, "TabPanel1")->SetValue(0);
    Find<QCheckBox>(window, "cbWorkColour")->setEnabled(true); // the box before it, to start from
    Find<QCheckBox>(window, "cbWorkColour")->setFocus();
    QTest::keyClick(Find<QCheckBox>(window, "cbWorkColour"), Qt::Key_Tab);
    // Focus skips the disabled well and lands on the sound box, the next control on this page.
    EXPECT_EQ(QApplication::focusWidget(), Find<QCheckBox>(window, "cbWorkSound"));
}

// A screen reader hears each value as the label beside its slider shows
// it: the label's text is the value (its name says what the value is) and
// the slider tells the same words, as they change. A volume's words are its
// number, which the slider tells already.
TEST_F(PrefsWindow, AScreenReaderHearsEachValueInTheWordsShown) {
    LoadDefaults();
    const struct {
        const char* label;
        const char* slider;
        int value;
        const char* words;
        const char* sliderDescription;
    } cases[] = {
        {"stWork", "slWork", 90, "1h 30m", "1h 30m"},
        {"stBreak", "slBreak", 15, "15m", "15m"},
        {"stPostpone", "slPostpone", 61, "1h ", "1h "}, // held at the range's end, 60
        {"stWorkLevel", "WorkVolume", 35, "35", "Volume"},
        {"stBreakLevel", "BreakVolume", 70, "70", "Volume"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto* slider = qobject_cast<QSlider*>(window->findChild<QWidget*>(QLatin1String(c.slider)));
        // Setting the value must update the label and the slider's spoken description together.
        slider->setValue(c.value);
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(
            qobject_cast<QWidget*>(window->findChild<QWidget*>(QLatin1String(c.label))));
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(slider);
        ASSERT_NE(label->textInterface(), nullptr) << "the label has no text";
        // The label's whole text, from character 0 to its count, is what a reader speaks as its
        // content.
        EXPECT_EQ(label->textInterface()->text(0, label->textInterface()->characterCount()),
                  QLatin1String(c.words));
        EXPECT_FALSE(label->text(QAccessible::Name).isEmpty());
        // The label's name says what the value is, so it must be set and differ from the value's
        // words.
        EXPECT_NE(label->text(QAccessible::Name), QLatin1String(c.words));
        // One Controller relation, pointing at the slider, ties the label to what it describes.
        const auto controllers = label->relations(QAccessible::Controller);
        ASSERT_EQ(controllers.size(), 1);
        EXPECT_EQ(controllers.first().first->object(), slider);

        EXPECT_EQ(told->role(), QAccessible::Slider);
        ASSERT_NE(told->valueInterface(), nullptr);
        EXPECT_EQ(told->valueInterface()->currentValue().toInt(), slider->value());
        EXPECT_EQ(told->valueInterface()->minimumValue().toInt(), slider->minimum());
        EXPECT_EQ(told->valueInterface()->maximumValue().toInt(), slider->maximum());
        // Time sliders describe themselves in the label's words; volume sliders say Volume, their
        // number being their value already.
        EXPECT_EQ(told->text(QAccessible::Description), QLatin1String(c.sliderDescription));
    }
    // The window itself is a window to a screen reader.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
}

// "+" and "-" take no keyboard focus: the slider's own arrow keys step it by
// one as they do. A screen reader finds them as buttons it can press.
TEST_F(PrefsWindow, PlusAndMinusArePressedByAScreenReaderAndArrowKeysDoTheSame) {
    LoadDefaults();
    Show();
    auto* slider = qobject_cast<QSlider*>(window->findChild<QWidget*>(QLatin1String("slWork")));
    // Starting at 100 keeps both steps and both arrow keys well inside 1 to 600.
    slider->setValue(100);
    for (const auto& [name, step] : {std::pair{"incWork", 1}, {"decWork", -1}}) {
        SCOPED_TRACE(name);
        auto* label = qobject_cast<QWidget*>(window->findChild<QWidget*>(QLatin1String(name)));
        // The plus and minus labels take no Tab focus; keyboard users step with the slider's
        // arrows instead.
        EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(told->role(), QAccessible::Button);
        ASSERT_NE(told->actionInterface(), nullptr);
        told->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press may take effect through the event loop, so the one-step change is waited for
        // up to five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return slider->value() == 100 + step; }, 5000));
        QTest::keyClick(slider, step > 0 ? Qt::Key_Right : Qt::Key_Left);
        // From 101 the right arrow gives 102, from 99 the left arrow gives 98: one step each, as
        // the labels give.
        EXPECT_EQ(slider->value(), 100 + 2 * step) << "the arrow key steps otherwise";
        // Back to 100 so the minus label starts from the same value as the plus.
        slider->setValue(100);
    }
}

// ---------------------------------------------------------------- saving

TEST_F(PrefsWindow, SaveStoresTheKeysInOrderAndLeavesOtherLinesInPlace) {
    PrefKeys::WriteFirstRunDefaults();
    window->LoadEverything();
    // A file that holds only two lines of its own: every saved key is new,
    // so the lines that follow them show the order of storing.
    WriteSettings("FirstTime=False\nSomethingElse=kept as it is\n");
    Find<QSlider>(window, "slWork")->setValue(45);
    Find<QLineEdit>(window, "edWorkMsg")->setText(QStringLiteral("Back to it"));
    Find<QCheckBox>(window, "cbBreakColour")->setChecked(true);
    Find<QLineEdit>(window, "edIdleMins")->setText(QStringLiteral("75"));
    // The save reads the controls, not the file just written, so both the edited values and the
    // loaded defaults appear below.
    window->SaveSettings(true);

    // The two lines already in the file keep their place at the top, every saved key follows in
    // storing order, and IdleMins is stored as 10 because the 75 typed is outside 1 to 60.
    EXPECT_EQ(ReadSettings(), QByteArray("FirstTime=False\n"
                                         "SomethingElse=kept as it is\n"
                                         "ShowPrefsOnStart=True\n"
                                         "WorkMins=45\n"
                                         "BreakMins=15\n"
                                         "PostponeMins=5\n"
                                         "PlayBreakSound=True\n"
                                         "BreakSound=Tink\n"
                                         "BreakVolume=50\n"
                                         "BreakMsg=True\n"
                                         "BreakMsgHasColour=True\n"
                                         "BreakMsgColour=#81EEFF\n"
                                         "PlayWorkSound=True\n"
                                         "WorkSound=Tink\n"
                                         "WorkVolume=50\n"
                                         "WorkMsg=True\n"
                                         "WorkMsgHasColour=False\n"
                                         "WorkMsgColour=#32C23C\n"
                                         "WorkCustom=Back to it\n"
                                         "BreakCustom=\n"
                                         "WorkSpeak=True\n"
                                         "BreakSpeak=True\n"
                                         "Idle=False\n"
                                         "IdleMins=10\n"
                                         "IdleOption=0\n"
                                         "AddToLogInItems=False\n"));
    // The field keeps the 75 typed although 10 was stored.
    EXPECT_EQ(Find<QLineEdit>(window, "edIdleMins")->text(), QStringLiteral("75"));
    // Closing asks nothing.
    EXPECT_TRUE(notes.calls.filter(QStringLiteral("AskUser")).isEmpty());
}

// A pasted text with line breaks must not split the settings file's lines:
// a line without "=" would make every later store fail.
TEST_F(PrefsWindow, PastedLineBreaksDoNotBreakTheSettingsFile) {
    LoadDefaults();
    // Both a lone newline and a CR LF pair, pasted into one field.
    QGuiApplication::clipboard()->setText(QStringLiteral("Stand up\nand\r\nstretch"));
    Find<QLineEdit>(window, "edBreakMsg")->paste();
    // Each line-break character becomes a space, so the CR LF pair leaves two spaces between "and"
    // and "stretch".
    EXPECT_EQ(Find<QLineEdit>(window, "edBreakMsg")->text(),
              QStringLiteral("Stand up and  stretch"));
    window->SaveSettings(true);
    EXPECT_EQ(PrefKeys::Text("BreakCustom"), QStringLiteral("Stand up and  stretch"));
    // A later put must still find well-formed lines to rewrite.
    PrefKeys::Put("WorkMins", QStringLiteral("42"));
    EXPECT_EQ(PrefKeys::Text("WorkMins"), QStringLiteral("42"));
    // Twenty-five lines, as many as the first-run defaults, so the message added no line.
    EXPECT_EQ(ReadSettings().count('\n'), 25);
}

// Each control that holds a setting stores its own key and no other: after
// one change and a save, the file differs from the defaults in that key's
// line alone.
struct StoreCase {
    const char* control;
    // Changes one control as a user would; built by the helpers below.
    std::function<void(QWidget*)> change;
    // The one file line expected to differ from the defaults after saving.
    const char* line;
};

void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.control;
}

// Helpers that build each change; each casts the control to the type its change needs.
std::function<void(QWidget*)> Click() {
    return [](QWidget* w) {
        qobject_cast<QAbstractButton*>(w)->click();
    };
}
std::function<void(QWidget*)> Slide(int value) {
    return [value](QWidget* w) {
        qobject_cast<QSlider*>(w)->setValue(value);
    };
}
std::function<void(QWidget*)> Type(const char* text) {
    return [text](QWidget* w) {
        qobject_cast<QLineEdit*>(w)->setText(QLatin1String(text));
    };
}
std::function<void(QWidget*)> Choose(int index) {
    return [index](QWidget* w) {
        qobject_cast<QComboBox*>(w)->setCurrentIndex(index);
    };
}
std::function<void(QWidget*)> Colour(const char* colour) {
    return [colour](QWidget* w) {
        // Sets the well's ColorSelected property directly, without going through the picker.
        w->setProperty("ColorSelected", QColor(QLatin1String(colour)));
    };
}

class StoredKey : public PrefsWindow, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoredKey, IsTheControlsOwn) {
    LoadDefaults();
    const QList<QByteArray> before = ReadSettings().split('\n');
    // Changes the named control only, then saves everything, so any other key the control touched
    // would show as a second change.
    GetParam().change(Control(QLatin1String(GetParam().control)));
    window->SaveSettings(true);
    QList<QByteArray> changed;
    // A line counts as changed when it is not among the default lines; exactly the expected one
    // must be found.
    for (const QByteArray& line : ReadSettings().split('\n')) {
        if (!before.contains(line))
            changed << line;
    }
    EXPECT_EQ(changed, QList<QByteArray>{GetParam().line});
}

// Choose(0) takes the first sound in a list, which is Basso; every other case flips or moves its
// control off the default so its line must change.
INSTANTIATE_TEST_SUITE_P(
    Controls, StoredKey,
    ::testing::Values(StoreCase{"cbShowPrefsOnStart", Click(), "ShowPrefsOnStart=False"},
                      StoreCase{"slWork", Slide(45), "WorkMins=45"},
                      StoreCase{"slBreak", Slide(20), "BreakMins=20"},
                      StoreCase{"slPostpone", Slide(7), "PostponeMins=7"},
                      StoreCase{"cbIdle", Click(), "Idle=True"},
                      StoreCase{"edIdleMins", Type("30"), "IdleMins=30"},
                      StoreCase{"edIdleOption", Choose(1), "IdleOption=1"},
                      StoreCase{"cbWorkMsg", Click(), "WorkMsg=False"},
                      StoreCase{"cbBreakMsg", Click(), "BreakMsg=False"},
                      StoreCase{"edWorkMsg", Type("Back to it"), "WorkCustom=Back to it"},
                      StoreCase{"edBreakMsg", Type("Stand up"), "BreakCustom=Stand up"},
                      StoreCase{"cbWorkColour", Click(), "WorkMsgHasColour=True"},
                      StoreCase{"cbBreakColour", Click(), "BreakMsgHasColour=True"},
                      StoreCase{"cwWork", Colour("#102030"), "WorkMsgColour=#102030"},
                      StoreCase{"cwBreak", Colour("#405060"), "BreakMsgColour=#405060"},
                      StoreCase{"cbWorkSound", Click(), "PlayWorkSound=False"},
                      StoreCase{"cbBreakSound", Click(), "PlayBreakSound=False"},
                      StoreCase{"cbWorkSpeak", Click(), "WorkSpeak=False"},
                      StoreCase{"cbBreakSpeak", Click(), "BreakSpeak=False"},
                      StoreCase{"edWorkSound", Choose(0), "WorkSound=Basso"},
                      StoreCase{"edBreakSound", Choose(0), "BreakSound=Basso"},
                      StoreCase{"WorkVolume", Slide(30), "WorkVolume=30"},
                      StoreCase{"BreakVolume", Slide(70), "BreakVolume=70"}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(PrefsWindow, IdleMinutesAreLimitedWhenSaved) {
    LoadDefaults();
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"0", "10"}, {"75", "10"}, {"30", "30"}, {"abc", "10"}, {"60", "60"}};
    // Text outside 1 to 60, or no number at all, stores the fallback 10; 30 and the range's end 60
    // are stored as typed.
    for (const auto& c : cases) {
        Find<QLineEdit>(window, "edIdleMins")->setText(QLatin1String(c.typed));
        window->SaveSettings(true);
        EXPECT_EQ(PrefKeys::Text("IdleMins"), QLatin1String(c.stored)) << c.typed;
        // Saving leaves the field's typed text in place even when 10 was stored.
        EXPECT_EQ(Find<QLineEdit>(window, "edIdleMins")->text(), QLatin1String(c.typed));
    }
}

TEST_F(PrefsWindow, SavingKeepsTheAutostartEntryInLineWithTheBox) {
    LoadDefaults();
    // Someone else's entry in the same folder is never touched.
    const QString other = QFileInfo(LoginItems::AutostartFile()).absolutePath() +
                          QStringLiteral("/someone-else.desktop");
    WriteFile(other, "[Desktop Entry]\nExec=true\n");

    // Ticking and saving writes the program's own autostart entry, whose Exec line holds the
    // program's path quoted as one argument and then escaped.
    Find<QCheckBox>(window, "cbAddToLogInItems")->setChecked(true);
    window->SaveSettings(true);
    const QByteArray entry = ReadFile(LoginItems::AutostartFile());
    EXPECT_TRUE(
        entry.contains("Exec=" +
                       LoginItems::EscapeString(
                           LoginItems::QuoteExecArgument(QCoreApplication::applicationFilePath()))
                           .toUtf8() +
                       "\n"));
    EXPECT_EQ(PrefKeys::Text("AddToLogInItems"), QStringLiteral("True"));

    Find<QCheckBox>(window, "cbAddToLogInItems")->setChecked(false);
    window->SaveSettings(true);
    // Unticking and saving removes that entry and leaves the other one in the folder.
    EXPECT_FALSE(QFile::exists(LoginItems::AutostartFile()));
    EXPECT_EQ(ReadFile(other), QByteArray("[Desktop Entry]\nExec=true\n"));
    // Removes the other entry this test made, since SetUp removes only the program's own.
    QFile::remove(other);
}

// ---------------------------------------------------------------- reset question

class ResetQuestion : public PrefsWindow {
protected:
    // Builds an App around a fake status item and loads the defaults, so the reset question can be
    // asked against a running work period.
    void SetUp() override {
        PrefsWindow::SetUp();
        // The App takes ownership of the status item; the raw pointer kept here lets tests read
        // its title.
        auto owned = std::make_unique<FakeStatusItem>();
        status = owned.get();
        app = std::make_unique<App>(std::move(owned));
        app->statusitem = status;
        LoadDefaults();
        // The state is set before and after SetMode; the second SetState moves the counter to 600
        // of 3600 seconds, so a restart shows as a counter back at zero.
        app->cycle().SetState(Cycle::ModeWork, 0, 3600);
        app->SetMode(false); // a 60-minute work period
        app->cycle().SetState(Cycle::ModeWork, 600, 3600);
    }

    void TearDown() override {
        // The cycle is stopped and the app destroyed before the base TearDown deletes the window.
        app->cycle().Stop();
        app.reset();
        PrefsWindow::TearDown();
    }

    // Counts only the reset question, matched by its exact recorded text, so other questions do
    // not add to it.
    int Asked() const {
        return int(notes.calls
                       .filter(QStringLiteral("AskUser(Would you like to reset the counter "
                                              "to reflect your changes?)"))
                       .size());
    }

    std::unique_ptr<App> app;
    FakeStatusItem* status = nullptr;
};

TEST_F(ResetQuestion, YesRestartsTheWorkPeriodWithItsNewLength) {
    notes.answers = {true};
    Find<QSlider>(window, "slWork")->setValue(45);
    Find<QPushButton>(window, "btnApply")->click();
    EXPECT_EQ(Asked(), 1);
    // Yes restarts from zero with the new length: 45 minutes give a 2700-second target, and the
    // status title shows it.
    EXPECT_EQ(app->cycle().Target(), 45 * 60);
    EXPECT_EQ(app->cycle().Counter(), 0);
    EXPECT_TRUE(app->cycle().Running());
    EXPECT_EQ(status->title, QStringLiteral("Work 45m"));
    // The new length is the one the next change is measured against.
    Find<QPushButton>(window, "btnApply")->click();
    EXPECT_EQ(Asked(), 1);
}

TEST_F(ResetQuestion, NoKeepsTheRunningLengthAndIsNotAskedAgain) {
    notes.answers = {false};
    Find<QSlider>(window, "slWork")->setValue(45);
    Find<QPushButton>(window, "btnApply")->click();
    EXPECT_EQ(Asked(), 1);
    // No keeps the running period, 3600 seconds with 600 gone, though the file now holds 45.
    EXPECT_EQ(app->cycle().Target(), 60 * 60);
    EXPECT_EQ(app->cycle().Counter(), 600);
    EXPECT_EQ(PrefKeys::Text("WorkMins"), QStringLiteral("45"));
    // A second Apply with nothing changed does not ask, so the stored 45, not the running 60, is
    // what changes are measured against.
    Find<QPushButton>(window, "btnApply")->click();
    EXPECT_EQ(Asked(), 1);
}

TEST_F(ResetQuestion, BreakLengthChangedDuringWorkIsNotAsked) {
    Find<QSlider>(window, "slBreak")->setValue(20);
    Find<QPushButton>(window, "btnApply")->click();
    // A break length changed during work is stored without asking, and the running work period
    // keeps its target.
    EXPECT_EQ(Asked(), 0);
    EXPECT_EQ(PrefKeys::Text("BreakMins"), QStringLiteral("20"));
    EXPECT_EQ(app->cycle().Target(), 60 * 60);
}

// A stored length the program cannot use loads as the fallback the slider
// shows; applying it unchanged is no change.
TEST_F(ResetQuestion, ALengthIsMeasuredAgainstWhatTheSliderShowed) {
    // 700 is above the work range, so the slider loads 60; an Apply that stores 60 unchanged is
    // not a change.
    PrefKeys::Put(Key::WorkMins, QStringLiteral("700"));
    window->LoadEverything();
    Find<QPushButton>(window, "btnApply")->click();
    EXPECT_EQ(Asked(), 0);
    Find<QSlider>(window, "slWork")->setValue(45);
    Find<QPushButton>(window, "btnApply")->click();
    EXPECT_EQ(Asked(), 1);
}

TEST_F(ResetQuestion, HideSavesAndAsksButCloseStoresNothing) {
    Show();
    Find<QSlider>(window, "slWork")->setValue(30);
    // Close hides the window without storing the 30 or asking.
    Find<QPushButton>(window, "btnClose")->click();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(PrefKeys::Text("WorkMins"), QStringLiteral("60"));
    EXPECT_EQ(Asked(), 0);

    Show();
    // Apply & hide stores the 30 and asks once, as Apply does.
    Find<QPushButton>(window, "btnHide")->click();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(PrefKeys::Text("WorkMins"), QStringLiteral("30"));
    EXPECT_EQ(Asked(), 1);
}

// ---------------------------------------------------------------- handlers

struct StepCase {
    const char* label;  // the "+" or "-" label pressed
    const char* slider; // the slider it steps
    const char* text;   // the slider's label
    int start;
    int expected;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.label;
}

class PlusMinus : public PrefsWindow, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PlusMinus, StepsByOneWithinTheRange) {
    LoadDefaults();
    Show();
    auto* slider = Find<QSlider>(window, GetParam().slider);
    auto* text = Find<QLabel>(window, GetParam().text);
    slider->setValue(GetParam().start);
    // A mouse press alone must step the slider.
    QTest::mousePress(Find<QWidget>(window, GetParam().label), Qt::LeftButton);
    EXPECT_EQ(slider->value(), GetParam().expected);
    // The label follows the slider, in the form MinsToHM gives.
    EXPECT_EQ(text->text(), Minutes::MinsToHM(GetParam().expected));
}

// A press at either end of a range leaves the value there: work and break run 1 to 600, postpone 1
// to 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlusMinus,
    ::testing::Values(StepCase{"incWork", "slWork", "stWork", 599, 600},
                      StepCase{"incWork", "slWork", "stWork", 600, 600},
                      StepCase{"decWork", "slWork", "stWork", 1, 1},
                      StepCase{"decWork", "slWork", "stWork", 2, 1},
                      StepCase{"incBreak", "slBreak", "stBreak", 600, 600},
                      StepCase{"decBreak", "slBreak", "stBreak", 1, 1},
                      StepCase{"incPostpone", "slPostpone", "stPostpone", 60, 60},
                      StepCase{"incPostpone", "slPostpone", "stPostpone", 59, 60},
                      StepCase{"decPostpone", "slPostpone", "stPostpone", 1, 1}),
    [](const auto& info) {
        // Label and starting value together, so incWork from 599 and from 600 get different names.
        return std::string(info.param.label) + "From" + std::to_string(info.param.start);
    });

struct GroupCase {
    const char* box;
    QStringList shown;   // shown exactly when the box is ticked
    QStringList enabled; // enabled exactly when the box is ticked
};

void PrintTo(const GroupCase& c, std::ostream* out) {
    *out << c.box;
}

class StatusRoutine : public PrefsWindow, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(StatusRoutine, FollowsItsCheckBox) {
    LoadDefaults();
    auto* box = Find<QCheckBox>(window, GetParam().box);
    // Unticked first, then ticked, each reached by a click when the box is not already there, so
    // the handler runs as it does for a user.
    for (bool ticked : {false, true}) {
        if (box->isChecked() != ticked)
            box->click(); // as the user does
        for (const QString& name : GetParam().shown)
            EXPECT_EQ(Control(name)->isHidden(), !ticked)
                << name.toStdString() << " ticked " << ticked;
        for (const QString& name : GetParam().enabled)
            EXPECT_EQ(Control(name)->isEnabled(), ticked)
                << name.toStdString() << " ticked " << ticked;
    }
}

// A sound box shows or hides its volume, play button and labels and enables its sound list; a
// message box enables its text, speak and colour controls; the idle box enables its two fields.
INSTANTIATE_TEST_SUITE_P(
    Groups, StatusRoutine,
    ::testing::Values(
        GroupCase{"cbWorkSound",
                  {"WorkVolume", "btnPlayWork", "stWorkVol", "stWorkLevel"},
                  {"edWorkSound"}},
        GroupCase{"cbBreakSound",
                  {"BreakVolume", "btnPlayBreak", "stBreakVol", "stBreakLevel"},
                  {"edBreakSound"}},
        GroupCase{
            "cbWorkMsg", {}, {"stWorkMsg", "edWorkMsg", "cbWorkSpeak", "cbWorkColour", "cwWork"}},
        GroupCase{"cbBreakMsg",
                  {},
                  {"stBreakMsg", "edBreakMsg", "cbBreakSpeak", "cbBreakColour", "cwBreak"}},
        GroupCase{"cbIdle", {}, {"edIdleMins", "edIdleOption"}}),
    [](const auto& info) { return std::string(info.param.box); });

// Loaded defaults tick the message but not the colour, yet the well starts enabled; a later click
// on speak reruns the rule that ties the well to the colour box.
TEST_F(PrefsWindow, ColourWellFollowsTheColourBoxWhenItOrSpeakIsClicked) {
    LoadDefaults();
    EXPECT_TRUE(Find<SmartColorWell>(window, "cwWork")->isEnabled()); // with the message box
    Find<QCheckBox>(window, "cbWorkSpeak")->click();
    EXPECT_FALSE(Find<SmartColorWell>(window, "cwWork")->isEnabled()); // the colour box is unticked
    Find<QCheckBox>(window, "cbWorkColour")->click();
    EXPECT_TRUE(Find<SmartColorWell>(window, "cwWork")->isEnabled());
    Find<QCheckBox>(window, "cbBreakColour")->click(); // ticked now
    Find<QCheckBox>(window, "cbBreakColour")->click(); // unticked again
    EXPECT_FALSE(Find<SmartColorWell>(window, "cwBreak")->isEnabled());
}

TEST_F(PrefsWindow, VolumeAndSoundAreStoredAtOnceAndPlayUsesThem) {
    LoadDefaults();
    // The volume is stored as the slider moves, with no Apply.
    Find<QSlider>(window, "WorkVolume")->setValue(80);
    EXPECT_EQ(Find<QLabel>(window, "stWorkLevel")->text(), QStringLiteral("80"));
    EXPECT_EQ(PrefKeys::Text("WorkVolume"), QStringLiteral("80"));
    // Choosing a sound stores it at once too.
    Find<QComboBox>(window, "edBreakSound")->setCurrentText(QStringLiteral("Submarine"));
    EXPECT_EQ(PrefKeys::Text("BreakSound"), QStringLiteral("Submarine"));
    // Nothing else was stored, and choosing a sound plays nothing.
    EXPECT_EQ(PrefKeys::Text("WorkMins"), QStringLiteral("60"));
    EXPECT_TRUE(notes.calls.filter(QStringLiteral("PlaySound")).isEmpty());

    Find<QPushButton>(window, "btnPlayWork")->click();
    Find<QPushButton>(window, "btnPlayBreak")->click();
    // Each Play uses its page's stored sound and volume: Tink at 80 for work, Submarine at the
    // default 50 for break.
    EXPECT_EQ(notes.calls.filter(QStringLiteral("PlaySound")),
              (QStringList{QStringLiteral("PlaySound(Tink,80)"),
                           QStringLiteral("PlaySound(Submarine,50)")}));
}

// Both pages offer the same sounds, none twice, each one a sound file the
// program has; the sound chosen is the one stored and the one Play plays.
TEST_F(PrefsWindow, EachOfferedSoundIsOneThatPlaysAndIsStoredAsChosen) {
    LoadDefaults();
    QList<QStringList> offered;
    for (const auto& [listName, playName, key] :
         {std::tuple{"edWorkSound", "btnPlayWork", Key::WorkSound},
          std::tuple{"edBreakSound", "btnPlayBreak", Key::BreakSound}}) {
        SCOPED_TRACE(listName);
        auto* list = Find<QComboBox>(window, listName);
        // More than one sound, so a list holding only the default cannot pass.
        ASSERT_GT(list->count(), 1);
        QStringList names;
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->itemText(i);
            names << name;
            // Every offered name must have a decodable .aiff file in the resources folder.
            EXPECT_FALSE(
                Sound::Decode(ResourcesFolder() + QLatin1Char('/') + name + QStringLiteral(".aiff"))
                    .IsEmpty())
                << name.toStdString() << " has no sound file";
            list->setCurrentIndex(i);
            EXPECT_EQ(PrefKeys::Text(key), name);
            // Cleared before each Play, so exactly one recorded call is expected.
            notes.calls.clear();
            Find<QPushButton>(window, playName)->click();
            EXPECT_EQ(notes.calls, QStringList{QStringLiteral("PlaySound(%1,50)").arg(name)});
        }
        // removeDuplicates works on a copy and returns how many it removed, which must be none.
        EXPECT_EQ(QStringList(names).removeDuplicates(), 0) << names.join(' ').toStdString();
        offered << names;
    }
    // Both pages offer the same list in the same order.
    EXPECT_EQ(offered.first(), offered.last());
}

// ---------------------------------------------------------------- keys and title

struct KeyCase {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool inTextField;
    bool hides;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.label;
}

class WindowKey : public PrefsWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowKey, HidesOnlyWithControlWOrM) {
    LoadDefaults();
    Show();
    const QByteArray before = ReadSettings();
    // Sent to the window, or to the focused message field when the case is typed inside text.
    QWidget* target = window;
    if (GetParam().inTextField) {
        Find<QLineEdit>(window, "edWorkMsg")->setFocus();
        target = Find<QLineEdit>(window, "edWorkMsg");
    }
    // Sent with sendEvent, so the event's accepted flag can be read afterwards.
    QKeyEvent press(QEvent::KeyPress, GetParam().key, GetParam().modifiers);
    QApplication::sendEvent(target, &press);
    EXPECT_EQ(window->isHidden(), GetParam().hides);
    // The key is reported as not handled, whatever it did.
    if (!GetParam().inTextField) {
        EXPECT_FALSE(press.isAccepted());
    }
    // No key presses a button: nothing was stored or asked.
    EXPECT_EQ(ReadSettings(), before);
    EXPECT_EQ(notes.calls, QStringList{QStringLiteral("BringToFront")});
}

// Control with W or M hides the window, with Shift too and inside the text field; M alone, Alt
// with M, Return and Escape leave it shown.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKey,
    ::testing::Values(KeyCase{"CtrlW", Qt::Key_W, Qt::ControlModifier, false, true},
                      KeyCase{"CtrlM", Qt::Key_M, Qt::ControlModifier, false, true},
                      KeyCase{"CtrlShiftM", Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier,
                              false, true},
                      KeyCase{"CtrlMInTextField", Qt::Key_M, Qt::ControlModifier, true, true},
                      KeyCase{"MAlone", Qt::Key_M, Qt::NoModifier, false, false},
                      KeyCase{"AltM", Qt::Key_M, Qt::AltModifier, false, false},
                      KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, true, false},
                      KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PrefsWindow, BecomingActiveDropsThePreferencesEnding) {
    LoadDefaults();
    // Loading sets a title ending in " - Preferences"; becoming active takes that ending away.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvanti Dozel - Preferences"));
    Show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvanti Dozel"));
}

TEST_F(PrefsWindow, ShowModalShowsTheWindowAndReturnsAtOnce) {
    LoadDefaults();
    // ShowModal returns at once, so the test goes on with the window still shown.
    window->ShowModal();
    EXPECT_TRUE(window->isVisible());
    Find<QPushButton>(window, "btnClose")->click();
    EXPECT_TRUE(window->isHidden());
}

// ---------------------------------------------------------------- menu bar

TEST_F(PrefsWindow, MenuBarHoldsFileAndEditWithTheirShortcuts) {
    ASSERT_NE(Find<QMenu>(window, "FileMenu"), nullptr);
    ASSERT_NE(Find<QMenu>(window, "EditMenu"), nullptr);
    EXPECT_EQ(Find<QMenu>(window, "FileMenu")->title(), QStringLiteral("&File"));
    // Quit takes Ctrl+Q and the quit role.
    EXPECT_EQ(Find<QAction>(window, "FileQuit")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(Find<QAction>(window, "FileQuit")->menuRole(), QAction::QuitRole);
    QStringList edit;
    // Each item as text and shortcut, a separator as "-"; Delete has no shortcut, so its entry
    // ends with a space.
    for (QAction* item : Find<QMenu>(window, "EditMenu")->actions())
        edit << (item->isSeparator()
                     ? QStringLiteral("-")
                     : item->text() + QLatin1Char(' ') + item->shortcut().toString());
    EXPECT_EQ(edit, (QStringList{"&Undo Ctrl+Z", "-", "Cu&t Ctrl+X", "&Copy Ctrl+C",
                                 "&Paste Ctrl+V", "&Delete ", "-", "Select &All Ctrl+A"}));
}

TEST_F(PrefsWindow, EditItemsActOnTheFocusedFieldAndOnlyWhenTheyCan) {
    LoadDefaults();
    Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // An empty clipboard keeps Paste disabled until something is cut.
    QGuiApplication::clipboard()->clear();

    Find<QCheckBox>(window, "cbWorkMsg")->setFocus();
    // Menu states are waited for rather than read at once; with a check box focused, Select All is
    // off.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Find<QAction>(window, "EditSelectAll")->isEnabled(); }, 5000));
    EXPECT_FALSE(Find<QAction>(window, "EditPaste")->isEnabled());

    QLineEdit* field = Find<QLineEdit>(window, "edWorkMsg");
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("Hello"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Find<QAction>(window, "EditSelectAll")->isEnabled(); }, 5000));
    // With text but no selection, Copy and Cut are off, and Undo is on after typing.
    EXPECT_FALSE(Find<QAction>(window, "EditCopy")->isEnabled()); // nothing selected
    EXPECT_FALSE(Find<QAction>(window, "EditCut")->isEnabled());
    EXPECT_FALSE(Find<QAction>(window, "EditPaste")->isEnabled()); // nothing to paste
    EXPECT_TRUE(Find<QAction>(window, "EditUndo")->isEnabled());

    Find<QAction>(window, "EditSelectAll")->trigger();
    EXPECT_EQ(field->selectedText(), QStringLiteral("Hello"));
    EXPECT_TRUE(Find<QAction>(window, "EditCut")->isEnabled());
    // Cut empties the field and puts Hello on the clipboard, which then enables Paste.
    Find<QAction>(window, "EditCut")->trigger();
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hello"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Find<QAction>(window, "EditPaste")->isEnabled(); }, 5000));
    Find<QAction>(window, "EditPaste")->trigger();
    // Two pastes give HelloHello; Undo must change that, whatever it leaves.
    Find<QAction>(window, "EditPaste")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("HelloHello"));
    Find<QAction>(window, "EditUndo")->trigger();
    EXPECT_NE(field->text(), QStringLiteral("HelloHello"));
}

// ---------------------------------------------------------------- quit

TEST_F(PrefsWindow, QuitWithoutLoadingLeavesSettingsAndAutostartAsTheyWere) {
    // Without LoadEverything the controls hold nothing loaded, and quitting must store nothing:
    // the settings and an autostart entry unlike the program's own both stay as they were.
    PrefKeys::WriteFirstRunDefaults();
    PrefKeys::Put("WorkMins", QStringLiteral("25"));
    PrefKeys::Put("AddToLogInItems", QStringLiteral("True"));
    const QByteArray settings = ReadSettings();
    // An entry whose Exec differs from what saving would write, so any rewrite would show.
    const QByteArray entry = "[Desktop Entry]\nType=Application\nExec=\"/opt/a b/x\"\n";
    WriteFile(LoginItems::AutostartFile(), entry);

    PreferencesWindow::CloseAtQuit();
    EXPECT_EQ(ReadSettings(), settings);
    EXPECT_EQ(ReadFile(LoginItems::AutostartFile()), entry);
}

TEST_F(PrefsWindow, QuitAfterLoadingStoresUnsavedChangesWithoutAsking) {
    LoadDefaults();
    Find<QSlider>(window, "slWork")->setValue(25);
    Find<QPushButton>(window, "btnClose")->click(); // hidden without saving
    // Quitting after loading stores the slider's 25 and asks no question.
    PreferencesWindow::CloseAtQuit();
    EXPECT_EQ(PrefKeys::Text("WorkMins"), QStringLiteral("25"));
    EXPECT_TRUE(notes.calls.filter(QStringLiteral("AskUser")).isEmpty());
    window = PreferencesWindow::Instance(); // a fresh one for TearDown
}

} // namespace
