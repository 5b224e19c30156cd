#include "settings/preferenceswindow.h"

#include "base/resources.h"
#include "base/translation.h"
#include "notices/services.h"
#include "platform/loginitems.h"
#include "platform/windowbuttons.h"
#include "settings/menubar.h"
#include "settings/minutesrow.h"
#include "settings/periodtab.h"
#include "settings/preferencesbinding.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "settings/rowtable.h"
#include "settings/sounds.h"
#include "widgets/accessibility.h"
#include "widgets/controlbuilder.h"
#include "widgets/labels.h"
#include "widgets/showwindow.h"
#include "widgets/tabpanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr const char* kResetQuestion = QT_TRANSLATE_NOOP(
    "OrvantiDozel", "Would you like to reset the counter to reflect your changes?");

using K = ControlKind;
using W = WindowControl;
using PrefKeys::Key;
using WindowHandler = void (PreferencesWindow::*)();

struct WindowRow {
    WindowControl id;
    ControlRow control;
    // Where Tab visits the control; the tab panel's pages follow its place.
    int focus;
    std::optional<Key> key;
    WindowHandler handler;
};

constexpr unsigned Hidden = ControlFlag::Hidden;
constexpr unsigned MultiLine = ControlFlag::MultiLine;
constexpr unsigned Centred = ControlFlag::Centred;
constexpr unsigned Bold = ControlFlag::Bold;
constexpr unsigned NoFocus = ControlFlag::NoFocus;
constexpr unsigned Bordered = ControlFlag::Bordered;
constexpr unsigned PeriodSlider = ControlFlag::LiveScroll | ControlFlag::TicksBelow;

// Before loading, every period slider offers the periods' whole range.
constexpr ControlRange kPeriod{PrefKeys::Row(Key::WorkMins).minimum,
                               PrefKeys::Row(Key::WorkMins).maximum, 1, 1, 20};

constexpr const char* kHideTag = QT_TRANSLATE_NOOP(
    "OrvantiDozel", "Save changes and hide window (access the application via it's "
                    "icon in the status area on the menu bar)");
constexpr const char* kIdleHint =
    QT_TRANSLATE_NOOP("OrvantiDozel", "If you pause the counter using this method, it will restart "
                                      "when the mouse or keyboard is used.\n");
// The items of list captions ("Work|Break"), each translated on its own.
[[maybe_unused]] constexpr const char* kListItems[] = {
    QT_TRANSLATE_NOOP("OrvantiDozel", "Restart counter"),
    QT_TRANSLATE_NOOP("OrvantiDozel", "Pause counter"),
    //: The preferences window's tab of the work period's message and sound.
    QT_TRANSLATE_NOOP("OrvantiDozel", "Work"),
    //: The preferences window's tab of the break's message and sound.
    QT_TRANSLATE_NOOP("OrvantiDozel", "Break"),
};

} // namespace

// In the order the controls are made: later ones are drawn above earlier
// ones.
enum class WindowControl : int {
    cbIdle,
    StaticText8,
    edIdleOption,
    btnHide,
    Canvas1,
    cbShowPrefsOnStart,
    cbAddToLogInItems,
    stInfo,
    StaticText3,
    StaticText4,
    StaticText7,
    edIdleMins,
    btnApply,
    StaticText9,
    slWork,
    stWork,
    incWork,
    decWork,
    stBreak,
    incBreak,
    slBreak,
    decBreak,
    stPostpone,
    incPostpone,
    slPostpone,
    decPostpone,
    TabPanel1,
    btnClose,
    Count
};

namespace {

// The window's own controls; the tab panel's pages make theirs right after
// the panel.
// clang-format off
constexpr WindowRow kWindowControls[] = {
    // id, {name, kind, page, left, top, width, height, text, points, flags, help tag, range, spoken name}, focus, key, handler
    //: A check box followed by a field for a number of minutes, the word "minutes" and a choice of "Restart counter" or "Pause counter".
    {W::cbIdle, {"cbIdle", K::CheckBox, 0, 478, 3, 235, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "If no mouse/keyboard activity for"), 0, Hidden, nullptr, {}}, 10, Key::Idle, &PreferencesWindow::cbIdle_Action},
    //: After the field for the idle minutes: "If no mouse/keyboard activity for [5] minutes".
    {W::StaticText8, {"StaticText8", K::Label, 0, 765, 2, 55, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "minutes"), 0, Hidden, nullptr, {}}, 11, {}, nullptr},
    {W::edIdleOption, {"edIdleOption", K::PopupMenu, 0, 823, 2, 138, 20, "Restart counter|Pause counter", 0, Hidden, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "When idle")}, 13, Key::IdleOption, nullptr},
    //: A button; "&&" shows as one "&". Keep it short: the button is 115 pixels wide. Use the
    //: same verb as the "Apply" button beside it: this one applies too, then hides the window.
    {W::btnHide, {"btnHide", K::PushButton, 0, 112, 443, 117, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Apply && hide"), 0, 0, kHideTag, {}}, 2, {}, &PreferencesWindow::btnHide_Action},
    {W::Canvas1, {"Canvas1", K::Canvas, 0, 395, 14, 48, 48, "", 0, NoFocus, nullptr, {}}, 4, {}, nullptr},
    {W::cbShowPrefsOnStart, {"cbShowPrefsOnStart", K::CheckBox, 0, 20, 42, 299, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Show this window when application starts"), 0, 0, nullptr, {}}, 3, Key::ShowPrefsOnStart, nullptr},
    {W::cbAddToLogInItems, {"cbAddToLogInItems", K::CheckBox, 0, 20, 14, 299, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Add application to your log-in items"), 0, 0, nullptr, {}}, 1, Key::AddToLogInItems, nullptr},
    {W::stInfo, {"stInfo", K::Label, 0, 20, 167, 344, 14, "info...", 10, MultiLine, nullptr, {}}, 6, {}, nullptr},
    {W::StaticText3, {"StaticText3", K::Label, 0, 20, 79, 87, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Work period:"), 0, 0, nullptr, {}}, 7, {}, nullptr},
    {W::StaticText4, {"StaticText4", K::Label, 0, 20, 112, 87, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Break period:"), 0, 0, nullptr, {}}, 8, {}, nullptr},
    {W::StaticText7, {"StaticText7", K::Label, 0, 20, 143, 70, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Postpone:"), 0, 0, nullptr, {}}, 9, {}, nullptr},
    {W::edIdleMins, {"edIdleMins", K::TextField, 0, 717, 2, 40, 22, "", 0, Hidden | Bordered, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Idle minutes")}, 5, Key::IdleMins, nullptr},
    {W::btnApply, {"btnApply", K::PushButton, 0, 20, 443, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Apply"), 0, 0, QT_TRANSLATE_NOOP("OrvantiDozel", "Save changes"), {}}, 12, {}, &PreferencesWindow::btnApply_Action},
    {W::StaticText9, {"StaticText9", K::Label, 0, 633, 28, 328, 31, kIdleHint, 11, Hidden | MultiLine | Centred, nullptr, {}}, 14, {}, nullptr},
    {W::slWork, {"slWork", K::Slider, 0, 129, 83, 228, 16, "", 0, PeriodSlider, nullptr, kPeriod, QT_TRANSLATE_NOOP("OrvantiDozel", "Work period length")}, 15, Key::WorkMins, nullptr},
    {W::stWork, {"stWork", K::Label, 0, 395, 79, 48, 20, "...", 0, 0, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Chosen work period")}, 16, {}, nullptr},
    {W::incWork, {"incWork", K::ClickLabel, 0, 366, 79, 11, 20, "+", 14, Bold, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Longer work period")}, 17, {}, nullptr},
    {W::decWork, {"decWork", K::ClickLabel, 0, 112, 79, 11, 20, "-", 14, Bold, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Shorter work period")}, 18, {}, nullptr},
    {W::stBreak, {"stBreak", K::Label, 0, 395, 111, 48, 20, "...", 0, 0, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Chosen break period")}, 19, {}, nullptr},
    {W::incBreak, {"incBreak", K::ClickLabel, 0, 366, 111, 11, 20, "+", 14, Bold, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Longer break period")}, 20, {}, nullptr},
    {W::slBreak, {"slBreak", K::Slider, 0, 129, 115, 228, 16, "", 0, PeriodSlider, nullptr, kPeriod, QT_TRANSLATE_NOOP("OrvantiDozel", "Break period length")}, 21, Key::BreakMins, nullptr},
    {W::decBreak, {"decBreak", K::ClickLabel, 0, 112, 111, 11, 20, "-", 14, Bold, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Shorter break period")}, 22, {}, nullptr},
    {W::stPostpone, {"stPostpone", K::Label, 0, 395, 143, 48, 20, "...", 0, 0, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Chosen postpone length")}, 23, {}, nullptr},
    {W::incPostpone, {"incPostpone", K::ClickLabel, 0, 366, 143, 11, 20, "+", 14, Bold, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Longer postpone")}, 24, {}, nullptr},
    {W::slPostpone, {"slPostpone", K::Slider, 0, 129, 147, 228, 16, "", 0, PeriodSlider, nullptr, kPeriod, QT_TRANSLATE_NOOP("OrvantiDozel", "Postpone length")}, 25, Key::PostponeMins, nullptr},
    {W::decPostpone, {"decPostpone", K::ClickLabel, 0, 112, 143, 11, 20, "-", 14, Bold, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Shorter postpone")}, 26, {}, nullptr},
    {W::TabPanel1, {"TabPanel1", K::TabPanel, 0, 20, 176, 423, 255, "Work|Break", 0, 0, nullptr, {}, QT_TRANSLATE_NOOP("OrvantiDozel", "Messages and sounds")}, 27, {}, nullptr},
    {W::btnClose, {"btnClose", K::PushButton, 0, 363, 443, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Hide"), 0, 0, nullptr, {}}, 28, {}, &PreferencesWindow::btnClose_Action},
};
// clang-format on

// Each row sits at its id's place, so an id finds its row directly.
static_assert(RowsInIdOrder(kWindowControls, &WindowRow::id, WindowControl::Count),
              "the window's rows follow the order of WindowControl");

} // namespace

void PreferencesWindow::CloseAtQuit() {
    PreferencesWindow* window = Current();
    if (!window)
        return;
    window->Event_Close();
    delete window;
}

PreferencesWindow::PreferencesWindow() {
    // The name tools and tests address the window by.
    setObjectName(QStringLiteral("MainWindow"));
    Layout();
    CreateControls();
}

void PreferencesWindow::Layout() {
    // The menu bar sits above the content area, so the controls keep their
    // places in the 463 x 483 area whatever the menu bar's height.
    m_menuBar = new MenuBar1(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFixedSize(ContentWidth, ContentHeight);
    layout->addWidget(m_content);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A plain window without close, minimise and zoom buttons; it is hidden
    // until the program shows it.
    setWindowFlags(Qt::Window);
    WindowButtons::Set(this, TitleButtons::None);
    setWindowTitle(QStringLiteral("Untitled"));
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

PreferencesWindow::~PreferencesWindow() = default;

void PreferencesWindow::CreateControls() {
    for (const WindowRow& row : kWindowControls) {
        auto* control = static_cast<QWidget*>(BuildControl(row.control, m_content, nullptr));
        m_controls.append(control);
        if (row.key)
            m_bindings.append({*row.key, control});
        if (row.handler)
            ConnectControl(control, row.control.kind, this,
                           [this, handler = row.handler] { (this->*handler)(); });
        if (row.id == W::TabPanel1)
            CreatePages(static_cast<TabPanel*>(control));
    }
    const auto minutes = [this](W slider, W shown, W plus, W minus) {
        return std::make_unique<MinutesRow>(Get<QSlider>(slider), Get<QLabel>(shown),
                                            Get<ClickLabel>(plus), Get<ClickLabel>(minus), this);
    };
    m_workMins = minutes(W::slWork, W::stWork, W::incWork, W::decWork);
    m_breakMins = minutes(W::slBreak, W::stBreak, W::incBreak, W::decBreak);
    m_postponeMins = minutes(W::slPostpone, W::stPostpone, W::incPostpone, W::decPostpone);
    // A screen reader hears each slider's value as the label beside it shows it.
    for (const auto& [label, slider] : {std::pair{W::stWork, W::slWork},
                                        {W::stBreak, W::slBreak},
                                        {W::stPostpone, W::slPostpone}})
        Accessibility::ShowsValueOf(Get<QLabel>(label), Get<QSlider>(slider));
    Get<QLabel>(W::Canvas1)
        ->setPixmap(Pictures::ForScreen(Pictures::App48(), Pictures::App48Dense(), 48,
                                        devicePixelRatioF()));
    SetFocusOrder();
}

void PreferencesWindow::CreatePages(TabPanel* tabs) {
    using P = Period;
    m_workTab = std::make_unique<PeriodTab>(P::Work, m_content, tabs, this);
    m_breakTab = std::make_unique<PeriodTab>(P::Break, m_content, tabs, this);
    m_bindings += m_workTab->Bindings();
    m_bindings += m_breakTab->Bindings();
}

void PreferencesWindow::SetFocusOrder() {
    std::vector<const WindowRow*> rows;
    for (const WindowRow& row : kWindowControls)
        rows.push_back(&row);
    std::sort(rows.begin(), rows.end(),
              [](const WindowRow* a, const WindowRow* b) { return a->focus < b->focus; });
    QList<QWidget*> order;
    for (const WindowRow* row : rows) {
        if (row->id != W::TabPanel1) {
            order.append(Get<QWidget>(row->id));
            continue;
        }
        // The tabs, then the controls of each page.
        order.append(Get<TabPanel>(row->id)->TabBar());
        order += m_workTab->FocusOrder();
        order += m_breakTab->FocusOrder();
    }
    // Controls that cannot take focus are left out of the chain.
    QWidget* previous = nullptr;
    for (QWidget* widget : std::as_const(order)) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void PreferencesWindow::DoTitle() {
    setWindowTitle(QStringLiteral("Orvanti Dozel"));
}

void PreferencesWindow::LoadEverything() {
    // Filling the controls runs none of their handlers: loading sets every
    // label and state itself, and nothing is stored while it fills them.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (const PreferencesBinding::Bound& bound : std::as_const(m_bindings))
        blockers.push_back(std::make_unique<QSignalBlocker>(bound.control));

    Notices::BringToFront();
    DoTitle();
    //: Put after the program's name in the window's title bar: keep the leading space, and
    //: use the word of the status menu's "Preferences".
    setWindowTitle(windowTitle() + Tr(QT_TRANSLATE_NOOP("OrvantiDozel", " - Preferences")));
    Get<QLabel>(W::stInfo)->clear();

    // The sliders' ranges, those of their keys, and the sound lists, before
    // the values they hold.
    PreferencesBinding::SetRanges(m_bindings);
    m_workTab->FillSounds(Sounds::Names());
    m_breakTab->FillSounds(Sounds::Names());
    PreferencesBinding::Load(m_bindings);

    m_appliedWorkMinutes = m_workMins->Minutes();
    m_appliedBreakMinutes = m_breakMins->Minutes();
    ShowLoadedState();
    m_loaded = true;
}

void PreferencesWindow::ShowLoadedState() {
    Get<QSlider>(W::slPostpone)->setEnabled(true);
    for (MinutesRow* row : {m_workMins.get(), m_breakMins.get(), m_postponeMins.get()})
        row->ShowMinutes();
    // After loading, a colour well is enabled exactly when its tab's message
    // box is ticked.
    for (PeriodTab* tab : {m_workTab.get(), m_breakTab.get()}) {
        tab->ShowLevel();
        tab->VolCtrlsStatus();
        tab->ColourCtrlsStatus();
    }
    cbIdle_Action();
    const PrefKey& idle = PrefKeys::Row(Key::IdleMins);
    Get<QLineEdit>(W::edIdleMins)
        ->setToolTip(QStringLiteral("%1 to %2").arg(idle.minimum).arg(idle.maximum));
}

void PreferencesWindow::SaveSettings(bool closing) {
    const int work = m_workMins->Minutes();
    const int brk = m_breakMins->Minutes();
    // The autostart entry follows the stored setting only, so the two never
    // disagree.
    if (StoreSettings(closing))
        UpdateLogInItem(closing);
    if (!closing)
        AskToRestart(work, brk);
}

bool PreferencesWindow::StoreSettings(bool closing) {
    // Every key goes to the file in one save: all of them or, when the disk
    // refuses, none (the values then stay in effect in memory).
    QString reason;
    if (PrefKeys::PutAll(PreferencesBinding::Values(m_bindings), &reason))
        return true;
    SupPrefs::TellFailure(reason, closing);
    return false;
}

void PreferencesWindow::UpdateLogInItem(bool closing) {
    // The autostart entry is written anew for the running program, or stays
    // removed.
    QString reason;
    const bool wanted = Get<QCheckBox>(W::cbAddToLogInItems)->isChecked();
    if (wanted ? LoginItems::Add(QString(), &reason) : LoginItems::Remove(&reason))
        return;
    // The entry stays as it was; the setting says what it holds.
    PrefKeys::Put(Key::AddToLogInItems,
                  PrefKeys::FlagText(QFileInfo::exists(LoginItems::AutostartFile())));
    const QString notice = LoginItems::FailureNotice(reason);
    if (closing)
        std::fprintf(stderr, "orvanti-dozel: %s\n", qPrintable(notice));
    else
        Notices::NotifyUser(notice, false);
}

void PreferencesWindow::AskToRestart(int workMinutes, int breakMinutes) {
    if (!m_cycle)
        return;
    // Only a change of the running period's length is asked about.
    const std::optional<Period> period = m_cycle->CurrentPeriod();
    bool changed = false;
    if (workMinutes != m_appliedWorkMinutes && period == Period::Work) {
        changed = true;
        m_appliedWorkMinutes = workMinutes;
    }
    if (breakMinutes != m_appliedBreakMinutes && period == Period::Break) {
        changed = true;
        m_appliedBreakMinutes = breakMinutes;
    }
    if (changed)
        Notices::AskUser(QLatin1String(kResetQuestion), [window = QPointer(this)](bool yes) {
            // The cycle of when the answer comes.
            if (yes && window && window->m_cycle)
                window->m_cycle->RestartPeriod();
        });
}

void PreferencesWindow::ShowModal() {
    ShowWindow(this);
}

// Handlers.

void PreferencesWindow::cbIdle_Action() {
    const bool idle = Get<QCheckBox>(W::cbIdle)->isChecked();
    Get<QLineEdit>(W::edIdleMins)->setEnabled(idle);
    Get<QComboBox>(W::edIdleOption)->setEnabled(idle);
}

void PreferencesWindow::btnHide_Action() {
    SaveSettings(false);
    hide();
}

void PreferencesWindow::btnApply_Action() {
    SaveSettings(false);
}

void PreferencesWindow::btnClose_Action() {
    hide();
}

// Window events.

void PreferencesWindow::Event_Activate() {
    DoTitle();
}

void PreferencesWindow::Event_Close() {
    // A window that was never loaded in this run holds only its initial
    // state; storing that would wipe the user's settings and autostart entry.
    if (m_loaded)
        SaveSettings(true);
}

bool PreferencesWindow::Event_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::ControlModifier) && (key == Qt::Key_W || key == Qt::Key_M))
        hide();
    return false;
}

bool PreferencesWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void PreferencesWindow::keyPressEvent(QKeyEvent* event) {
    if (!Event_KeyDown(event->key(), event->modifiers()))
        event->ignore();
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
    // The window has no close button; a close through the window manager
    // only hides it, like Ctrl+W. The settings are stored by CloseAtQuit
    // when the program quits.
    event->accept();
}
