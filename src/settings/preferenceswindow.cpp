#include "settings/preferenceswindow.h"

#include "base/resources.h"
#include "base/translation.h"
#include "notices/services.h"
#include "platform/activationtoken.h"
#include "platform/loginitems.h"
#include "platform/windowbuttons.h"
#include "settings/idlevalues.h"
#include "settings/menubar.h"
#include "settings/minutes.h"
#include "settings/periodtab.h"
#include "settings/preferencesbinding.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "settings/sounds.h"
#include "widgets/accessibility.h"
#include "widgets/controlbuilder.h"
#include "widgets/smartcolorwell.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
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

#include <cstdio>
#include <functional>
#include <vector>

namespace {

QPointer<PreferencesWindow> g_window;
CycleFace* g_cycle = nullptr;

constexpr const char* kResetQuestion = QT_TRANSLATE_NOOP(
    "OrvantiDozel", "Would you like to reset the counter to reflect your changes?");

using K = ControlKind;
using Handler = void (PreferencesWindow::*)();

struct WindowRow {
    ControlRow control;
    Handler handler;
};

constexpr unsigned Hidden = ControlFlag::Hidden;
constexpr unsigned MultiLine = ControlFlag::MultiLine;
constexpr unsigned Centred = ControlFlag::Centred;
constexpr unsigned Bold = ControlFlag::Bold;
constexpr unsigned NoFocus = ControlFlag::NoFocus;
constexpr unsigned Bordered = ControlFlag::Bordered;
constexpr unsigned PeriodSlider = ControlFlag::LiveScroll | ControlFlag::TicksBelow;
constexpr unsigned VolumeSlider = ControlFlag::LiveScroll;

// Before loading, every period slider offers the periods' whole range.
constexpr ControlRange kPeriod{PrefKeys::Row(PrefKeys::Key::WorkMins).minimum,
                               PrefKeys::Row(PrefKeys::Key::WorkMins).maximum, 1, 1, 20};
constexpr ControlRange kVolume{PrefKeys::Row(PrefKeys::Key::WorkVolume).minimum,
                               PrefKeys::Row(PrefKeys::Key::WorkVolume).maximum, 0, 1, 20};

constexpr const char* kHideTag = QT_TRANSLATE_NOOP(
    "OrvantiDozel", "Save changes and hide window (access the application via it's "
                    "icon in the status area on the menu bar)");
constexpr const char* kCustomMsg =
    QT_TRANSLATE_NOOP("OrvantiDozel", "Custom message (leave blank for standard message)");
// The items of list captions ("Work|Break"), each translated on its own.
[[maybe_unused]] constexpr const char* kListItems[] = {
    QT_TRANSLATE_NOOP("OrvantiDozel", "Restart counter"),
    QT_TRANSLATE_NOOP("OrvantiDozel", "Pause counter"),
    //: The preferences window's tab of the work period's message and sound.
    QT_TRANSLATE_NOOP("OrvantiDozel", "Work"),
    //: The preferences window's tab of the break's message and sound.
    QT_TRANSLATE_NOOP("OrvantiDozel", "Break"),
};
constexpr const char* kIdleHint =
    QT_TRANSLATE_NOOP("OrvantiDozel", "If you pause the counter using this method, it will restart "
                                      "when the mouse or keyboard is used.\n");

// The window's controls in creation order: later ones are drawn above
// earlier ones. Page 0 is the window itself, 1 the "Work" tab, 2 "Break".
// clang-format off
const WindowRow kControls[] = {
    // name, kind, page, left, top, width, height, text, points, flags, help tag, range; handler
    //: A check box followed by a field for a number of minutes, the word "minutes" and a choice of "Restart counter" or "Pause counter".
    {{"cbIdle", K::CheckBox, 0, 478, 3, 235, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "If no mouse/keyboard activity for"), 0, Hidden, nullptr, {}}, &PreferencesWindow::cbIdle_Action},
    //: After the field for the idle minutes: "If no mouse/keyboard activity for [5] minutes".
    {{"StaticText8", K::Label, 0, 765, 2, 55, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "minutes"), 0, Hidden, nullptr, {}}, nullptr},
    {{"edIdleOption", K::PopupMenu, 0, 823, 2, 138, 20, "Restart counter|Pause counter", 0, Hidden, nullptr, {}}, nullptr},
    //: A button; "&&" shows as one "&". Keep it short: the button is 115 pixels wide.
    {{"btnHide", K::PushButton, 0, 112, 443, 117, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Apply && hide"), 0, 0, kHideTag, {}}, &PreferencesWindow::btnHide_Action},
    {{"Canvas1", K::Canvas, 0, 395, 14, 48, 48, "", 0, NoFocus, nullptr, {}}, nullptr},
    {{"cbShowPrefsOnStart", K::CheckBox, 0, 20, 42, 299, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Show this window when application starts"), 0, 0, nullptr, {}}, nullptr},
    {{"cbAddToLogInItems", K::CheckBox, 0, 20, 14, 299, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Add application to your log-in items"), 0, 0, nullptr, {}}, nullptr},
    {{"stInfo", K::Label, 0, 20, 167, 344, 14, "info...", 10, MultiLine, nullptr, {}}, nullptr},
    {{"StaticText3", K::Label, 0, 20, 79, 87, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Work period:"), 0, 0, nullptr, {}}, nullptr},
    {{"StaticText4", K::Label, 0, 20, 112, 87, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Break period:"), 0, 0, nullptr, {}}, nullptr},
    {{"StaticText7", K::Label, 0, 20, 143, 70, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Postpone:"), 0, 0, nullptr, {}}, nullptr},
    {{"edIdleMins", K::TextField, 0, 717, 2, 40, 22, "", 0, Hidden | Bordered, nullptr, {}}, nullptr},
    {{"btnApply", K::PushButton, 0, 20, 443, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Apply"), 0, 0, QT_TRANSLATE_NOOP("OrvantiDozel", "Save changes"), {}}, &PreferencesWindow::btnApply_Action},
    {{"StaticText9", K::Label, 0, 633, 28, 328, 31, kIdleHint, 11, Hidden | MultiLine | Centred, nullptr, {}}, nullptr},
    {{"slWork", K::Slider, 0, 129, 83, 228, 16, "", 0, PeriodSlider, nullptr, kPeriod}, &PreferencesWindow::slWork_ValueChanged},
    {{"stWork", K::Label, 0, 395, 79, 48, 20, "...", 0, 0, nullptr, {}}, nullptr},
    {{"incWork", K::ClickLabel, 0, 366, 79, 11, 20, "+", 14, Bold, nullptr, {}}, &PreferencesWindow::incWork_MouseDown},
    {{"decWork", K::ClickLabel, 0, 112, 79, 11, 20, "-", 14, Bold, nullptr, {}}, &PreferencesWindow::decWork_MouseDown},
    {{"stBreak", K::Label, 0, 395, 111, 48, 20, "...", 0, 0, nullptr, {}}, nullptr},
    {{"incBreak", K::ClickLabel, 0, 366, 111, 11, 20, "+", 14, Bold, nullptr, {}}, &PreferencesWindow::incBreak_MouseDown},
    {{"slBreak", K::Slider, 0, 129, 115, 228, 16, "", 0, PeriodSlider, nullptr, kPeriod}, &PreferencesWindow::slBreak_ValueChanged},
    {{"decBreak", K::ClickLabel, 0, 112, 111, 11, 20, "-", 14, Bold, nullptr, {}}, &PreferencesWindow::decBreak_MouseDown},
    {{"stPostpone", K::Label, 0, 395, 143, 48, 20, "...", 0, 0, nullptr, {}}, nullptr},
    {{"incPostpone", K::ClickLabel, 0, 366, 143, 11, 20, "+", 14, Bold, nullptr, {}}, &PreferencesWindow::incPostpone_MouseDown},
    {{"slPostpone", K::Slider, 0, 129, 147, 228, 16, "", 0, PeriodSlider, nullptr, kPeriod}, &PreferencesWindow::slPostpone_ValueChanged},
    {{"decPostpone", K::ClickLabel, 0, 112, 143, 11, 20, "-", 14, Bold, nullptr, {}}, &PreferencesWindow::decPostpone_MouseDown},
    {{"TabPanel1", K::TabPanel, 0, 20, 176, 423, 255, "Work|Break", 0, 0, nullptr, {}}, nullptr},
    {{"cbWorkMsg", K::CheckBox, 1, 32, 215, 287, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Show a message when work period starts"), 0, 0, nullptr, {}}, nullptr},
    {{"stWorkMsg", K::Label, 1, 52, 241, 337, 20, kCustomMsg, 0, 0, nullptr, {}}, nullptr},
    {{"edWorkMsg", K::TextField, 1, 52, 265, 378, 22, "", 0, Bordered, nullptr, {}}, nullptr},
    {{"cbWorkColour", K::CheckBox, 1, 52, 321, 197, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Window background colour"), 0, 0, nullptr, {}}, nullptr},
    {{"cwWork", K::ColourWell, 1, 254, 321, 27, 22, "", 0, 0, QT_TRANSLATE_NOOP("OrvantiDozel", "Click to set colour"), {}}, nullptr},
    {{"cbWorkSound", K::CheckBox, 1, 32, 363, 266, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Play a sound when work period starts"), 0, 0, nullptr, {}}, nullptr},
    {{"cbWorkSpeak", K::CheckBox, 1, 52, 299, 147, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Speak the message"), 0, 0, nullptr, {}}, nullptr},
    {{"edWorkSound", K::PopupMenu, 1, 52, 388, 157, 20, "", 0, 0, nullptr, {}}, nullptr},
    //: Small button (about six letters) that plays the chosen sound.
    {{"btnPlayWork", K::PushButton, 1, 218, 388, 48, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Play"), 11, 0, nullptr, {}}, nullptr},
    {{"WorkVolume", K::Slider, 1, 325, 388, 73, 21, "", 0, VolumeSlider, QT_TRANSLATE_NOOP("OrvantiDozel", "Volume"), kVolume}, nullptr},
    {{"stWorkLevel", K::Label, 1, 410, 388, 20, 20, "0", 11, 0, nullptr, {}}, nullptr},
    //: Small label (about six letters) beside a volume slider.
    {{"stWorkVol", K::Label, 1, 278, 388, 41, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Volume"), 11, 0, nullptr, {}}, nullptr},
    {{"cbBreakMsg", K::CheckBox, 2, 32, 215, 291, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Show a message when break period starts"), 0, 0, nullptr, {}}, nullptr},
    {{"BreakVolume", K::Slider, 2, 325, 388, 73, 21, "", 0, VolumeSlider, QT_TRANSLATE_NOOP("OrvantiDozel", "Volume"), kVolume}, nullptr},
    {{"stBreakVol", K::Label, 2, 278, 388, 41, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Volume"), 11, 0, nullptr, {}}, nullptr},
    {{"btnPlayBreak", K::PushButton, 2, 218, 388, 48, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Play"), 11, 0, nullptr, {}}, nullptr},
    {{"edBreakSound", K::PopupMenu, 2, 52, 388, 157, 20, "", 0, 0, nullptr, {}}, nullptr},
    {{"cbBreakSound", K::CheckBox, 2, 32, 363, 266, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Play a sound when break period starts"), 0, 0, nullptr, {}}, nullptr},
    {{"cwBreak", K::ColourWell, 2, 254, 321, 27, 22, "", 0, 0, QT_TRANSLATE_NOOP("OrvantiDozel", "Click to set colour"), {}}, nullptr},
    {{"cbBreakColour", K::CheckBox, 2, 52, 321, 197, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Window background colour"), 0, 0, nullptr, {}}, nullptr},
    {{"cbBreakSpeak", K::CheckBox, 2, 52, 299, 147, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Speak the message"), 0, 0, nullptr, {}}, nullptr},
    {{"stBreakMsg", K::Label, 2, 52, 241, 337, 20, kCustomMsg, 0, 0, nullptr, {}}, nullptr},
    {{"edBreakMsg", K::TextField, 2, 52, 265, 378, 22, "", 0, Bordered, nullptr, {}}, nullptr},
    {{"stBreakLevel", K::Label, 2, 410, 388, 20, 20, "0", 11, 0, nullptr, {}}, nullptr},
    {{"btnClose", K::PushButton, 0, 363, 443, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Hide"), 0, 0, nullptr, {}}, &PreferencesWindow::btnClose_Action},
};

// Keyboard focus order: the window's controls, with the tab panel's place
// taken by its tabs and then the controls of its two pages. Controls that
// cannot take focus are left out when the chain is made.
const char* const kFocusOrder[] = {
    "cbAddToLogInItems", "btnHide", "cbShowPrefsOnStart", "Canvas1", "edIdleMins", "stInfo",
    "StaticText3", "StaticText4", "StaticText7", "cbIdle", "StaticText8", "btnApply",
    "edIdleOption", "StaticText9", "slWork", "stWork", "incWork", "decWork", "stBreak",
    "incBreak", "slBreak", "decBreak", "stPostpone", "incPostpone", "slPostpone", "decPostpone",
    "TabPanel1",
    // the "Work" page
    "cbWorkMsg", "stWorkMsg", "edWorkMsg", "cbWorkColour", "cwWork", "cbWorkSound",
    "cbWorkSpeak", "edWorkSound", "btnPlayWork", "WorkVolume", "stWorkLevel", "stWorkVol",
    // the "Break" page
    "cbBreakMsg", "BreakVolume", "stBreakVol", "btnPlayBreak", "edBreakSound", "cbBreakSound",
    "cwBreak", "cbBreakColour", "cbBreakSpeak", "stBreakMsg", "edBreakMsg", "stBreakLevel",
    "btnClose",
};
// clang-format on

using PrefKeys::Key;

} // namespace

PreferencesWindow* PreferencesWindow::Instance() {
    if (!g_window)
        g_window = new PreferencesWindow;
    return g_window;
}

void PreferencesWindow::CloseAtQuit() {
    if (!g_window)
        return;
    g_window->Event_Close();
    delete g_window;
}

void PreferencesWindow::SetCycle(CycleFace* cycle) {
    g_cycle = cycle;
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

void PreferencesWindow::CreateControls() {
    TabPanel* tabs = nullptr;
    for (const WindowRow& row : kControls) {
        QObject* control = BuildControl(row.control, m_content, tabs);
        m_controls.insert(control->objectName(), control);
        if (row.control.kind == ControlKind::TabPanel)
            tabs = static_cast<TabPanel*>(control);
        if (row.handler)
            ConnectControl(control, row.control.kind, this,
                           [this, handler = row.handler] { (this->*handler)(); });
    }
    const PeriodTab::Find find = [this](const QString& name) {
        return Control(name);
    };
    m_workTab =
        std::make_unique<PeriodTab>(QStringLiteral("Work"), Key::WorkSound, Key::WorkVolume, find);
    m_breakTab = std::make_unique<PeriodTab>(QStringLiteral("Break"), Key::BreakSound,
                                             Key::BreakVolume, find);
    m_workTab->Connect(this);
    m_breakTab->Connect(this);
    Canvas1()->setPixmap(
        Pictures::ForScreen(Pictures::App48(), Pictures::App48Dense(), 48, devicePixelRatioF()));
    // A screen reader hears each slider's value as the label beside it shows it.
    for (const auto& [label, slider] : {std::pair{"stWork", "slWork"},
                                        {"stBreak", "slBreak"},
                                        {"stPostpone", "slPostpone"},
                                        {"stWorkLevel", "WorkVolume"},
                                        {"stBreakLevel", "BreakVolume"}})
        Accessibility::ShowsValueOf(Get<QLabel>(label), Get<QSlider>(slider));
    SetFocusOrder();
}

void PreferencesWindow::SetFocusOrder() {
    QWidget* previous = nullptr;
    for (const char* name : kFocusOrder) {
        QWidget* widget = qobject_cast<QWidget*>(Control(QLatin1String(name)));
        if (auto* panel = qobject_cast<TabPanel*>(widget))
            widget = panel->TabBar();
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

QMenu* PreferencesWindow::FileMenu() const {
    return m_menuBar->Menu("FileMenu");
}

QMenu* PreferencesWindow::EditMenu() const {
    return m_menuBar->Menu("EditMenu");
}

QAction* PreferencesWindow::MenuItem(const char* name) const {
    return m_menuBar->Item(name);
}

void PreferencesWindow::DoTitle() {
    setWindowTitle(QStringLiteral("Orvanti Dozel"));
}

void PreferencesWindow::LoadEverything() {
    // Filling the controls runs none of their handlers: loading sets every
    // label and state itself, and nothing is stored while it fills them.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* control : std::as_const(m_controls))
        blockers.push_back(std::make_unique<QSignalBlocker>(control));

    Notices::BringToFront();
    DoTitle();
    //: Put after the program's name in the window's title bar.
    setWindowTitle(windowTitle() + Tr(QT_TRANSLATE_NOOP("OrvantiDozel", " - Preferences")));
    stInfo()->clear();

    // The sliders' ranges, those of their keys, and the sound lists, before
    // the values they hold.
    const PreferencesBinding::Find find = [this](const QString& name) {
        return Control(name);
    };
    PreferencesBinding::SetRanges(find);
    m_workTab->FillSounds(Sounds::Names());
    m_breakTab->FillSounds(Sounds::Names());

    PreferencesBinding::Load(find);

    m_origWM = slWork()->value();
    m_origBM = slBreak()->value();
    slPostpone()->setEnabled(true);
    stWork()->setText(Minutes::MinsToHM(slWork()->value()));
    stBreak()->setText(Minutes::MinsToHM(slBreak()->value()));
    stPostpone()->setText(Minutes::MinsToHM(slPostpone()->value()));
    m_workTab->ShowLevel();
    m_breakTab->ShowLevel();

    // After loading, a colour well is enabled exactly when its tab's message
    // box is ticked.
    m_workTab->VolCtrlsStatus();
    m_workTab->ColourCtrlsStatus();
    m_breakTab->VolCtrlsStatus();
    m_breakTab->ColourCtrlsStatus();
    edIdleMins()->setEnabled(cbIdle()->isChecked());
    edIdleOption()->setEnabled(cbIdle()->isChecked());
    const PrefKey& idle = PrefKeys::Row(Key::IdleMins);
    edIdleMins()->setToolTip(QStringLiteral("%1 to %2").arg(idle.minimum).arg(idle.maximum));

    m_loaded = true;
}

void PreferencesWindow::SaveSettings(bool closing) {
    const int work = slWork()->value();
    const int brk = slBreak()->value();
    IdleValues::Take(edIdleMins()->text());

    // Every key goes to the file in one save: all of them or, when the disk
    // refuses, none (the values then stay in effect in memory).
    const QList<std::pair<QString, QString>> values =
        PreferencesBinding::Values([this](const QString& name) { return Control(name); });

    QString reason;
    if (!SupPrefs::PutPrefs(values, &reason)) {
        // The autostart entry follows the stored setting only, so the two
        // never disagree.
        SupPrefs::TellFailure(reason, closing);
    } else {
        // The autostart entry is written anew for the running program, or
        // stays removed.
        const bool wanted = cbAddToLogInItems()->isChecked();
        const bool done =
            wanted ? LoginItems::Add(QString(), &reason) : LoginItems::Remove(&reason);
        if (!done) {
            // The entry stays as it was; the setting says what it holds.
            PutPref(QStringLiteral("AddToLogInItems"),
                    PrefKeys::FlagText(QFileInfo::exists(LoginItems::AutostartFile())));
            const QString notice = LoginItems::FailureNotice(reason);
            if (closing)
                std::fprintf(stderr, "orvanti-dozel: %s\n", qPrintable(notice));
            else
                Notices::NotifyUser(notice, false);
        }
    }

    if (closing || !g_cycle)
        return;

    // Only a change of the running period's length is asked about.
    const CycleFace::Period period = g_cycle->CurrentPeriod();
    bool changed = false;
    if (work != m_origWM && period == CycleFace::Period::Work) {
        changed = true;
        m_origWM = work;
    }
    if (brk != m_origBM && period == CycleFace::Period::Break) {
        changed = true;
        m_origBM = brk;
    }
    if (changed && Notices::AskUser(QLatin1String(kResetQuestion)) && g_cycle)
        g_cycle->RestartPeriod();
}

void PreferencesWindow::ShowModal() {
    ActivationToken::HandOver();
    show();
    raise();
    activateWindow();
    // A plain local loop, not an application-modal one: the tray menu keeps
    // working while the window is up.
    QEventLoop loop;
    // Hidden or destroyed: either ends the wait.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(this, &PreferencesWindow::Hidden, &loop, &QEventLoop::quit);
    loop.exec();
}

// Handlers.

void PreferencesWindow::cbIdle_Action() {
    edIdleMins()->setEnabled(cbIdle()->isChecked());
    edIdleOption()->setEnabled(cbIdle()->isChecked());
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

void PreferencesWindow::slWork_ValueChanged() {
    stWork()->setText(Minutes::MinsToHM(slWork()->value()));
}

void PreferencesWindow::slBreak_ValueChanged() {
    stBreak()->setText(Minutes::MinsToHM(slBreak()->value()));
}

void PreferencesWindow::slPostpone_ValueChanged() {
    stPostpone()->setText(Minutes::MinsToHM(slPostpone()->value()));
}

void PreferencesWindow::StepSlider(QSlider* slider, int step) {
    if (step > 0 && slider->value() < slider->maximum())
        slider->setValue(slider->value() + 1);
    else if (step < 0 && slider->value() > slider->minimum())
        slider->setValue(slider->value() - 1);
}

void PreferencesWindow::incWork_MouseDown() {
    StepSlider(slWork(), 1);
}

void PreferencesWindow::decWork_MouseDown() {
    StepSlider(slWork(), -1);
}

void PreferencesWindow::incBreak_MouseDown() {
    StepSlider(slBreak(), 1);
}

void PreferencesWindow::decBreak_MouseDown() {
    StepSlider(slBreak(), -1);
}

void PreferencesWindow::incPostpone_MouseDown() {
    StepSlider(slPostpone(), 1);
}

void PreferencesWindow::decPostpone_MouseDown() {
    StepSlider(slPostpone(), -1);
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

void PreferencesWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising is no hiding: only a window the program hid ends ShowModal.
    if (isHidden())
        emit Hidden();
}
