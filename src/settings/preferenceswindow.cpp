#include "settings/preferenceswindow.h"

#include "desktop/activationtoken.h"
#include "desktop/loginitems.h"
#include "desktop/resources.h"
#include "desktop/translation.h"
#include "desktop/windowbuttons.h"
#include "notices/services.h"
#include "settings/idlevalues.h"
#include "settings/menubar.h"
#include "settings/minutes.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "settings/sounds.h"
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

constexpr const char* kResetQuestion =
    "Would you like to reset the counter to reflect your changes?";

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

constexpr const char* kHideTag = "Save changes and hide window (access the application via it's "
                                 "icon in the status area on the menu bar)";
constexpr const char* kCustomMsg = "Custom message (leave blank for standard message)";
constexpr const char* kIdleHint = "If you pause the counter using this method, it will restart "
                                  "when the mouse or keyboard is used.\n";

// The window's controls in creation order: later ones are drawn above
// earlier ones. Page 0 is the window itself, 1 the "Work" tab, 2 "Break".
// clang-format off
const WindowRow kControls[] = {
    // name, kind, page, left, top, width, height, text, points, flags, help tag, range; handler
    {{"cbIdle", K::CheckBox, 0, 478, 3, 235, 20, "If no mouse/keyboard activity for", 0, Hidden, nullptr, {}}, &PreferencesWindow::cbIdle_Action},
    {{"StaticText8", K::Label, 0, 765, 2, 55, 20, "minutes", 0, Hidden, nullptr, {}}, nullptr},
    {{"edIdleOption", K::PopupMenu, 0, 823, 2, 138, 20, "Restart counter|Pause counter", 0, Hidden, nullptr, {}}, nullptr},
    {{"btnHide", K::PushButton, 0, 112, 443, 117, 20, "Apply && hide", 0, 0, kHideTag, {}}, &PreferencesWindow::btnHide_Action},
    {{"Canvas1", K::Canvas, 0, 395, 14, 48, 48, "", 0, NoFocus, nullptr, {}}, nullptr},
    {{"cbShowPrefsOnStart", K::CheckBox, 0, 20, 42, 299, 20, "Show this window when application starts", 0, 0, nullptr, {}}, nullptr},
    {{"cbAddToLogInItems", K::CheckBox, 0, 20, 14, 299, 20, "Add application to your log-in items", 0, 0, nullptr, {}}, nullptr},
    {{"stInfo", K::Label, 0, 20, 167, 344, 14, "info...", 10, MultiLine, nullptr, {}}, nullptr},
    {{"StaticText3", K::Label, 0, 20, 79, 87, 20, "Work period:", 0, 0, nullptr, {}}, nullptr},
    {{"StaticText4", K::Label, 0, 20, 112, 87, 20, "Break period:", 0, 0, nullptr, {}}, nullptr},
    {{"StaticText7", K::Label, 0, 20, 143, 70, 20, "Postpone:", 0, 0, nullptr, {}}, nullptr},
    {{"edIdleMins", K::TextField, 0, 717, 2, 40, 22, "", 0, Hidden | Bordered, nullptr, {}}, nullptr},
    {{"btnApply", K::PushButton, 0, 20, 443, 80, 20, "Apply", 0, 0, "Save changes", {}}, &PreferencesWindow::btnApply_Action},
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
    {{"cbWorkMsg", K::CheckBox, 1, 32, 215, 287, 20, "Show a message when work period starts", 0, 0, nullptr, {}}, &PreferencesWindow::cbWorkMsg_Action},
    {{"stWorkMsg", K::Label, 1, 52, 241, 337, 20, kCustomMsg, 0, 0, nullptr, {}}, nullptr},
    {{"edWorkMsg", K::TextField, 1, 52, 265, 378, 22, "", 0, Bordered, nullptr, {}}, nullptr},
    {{"cbWorkColour", K::CheckBox, 1, 52, 321, 197, 20, "Window background colour", 0, 0, nullptr, {}}, &PreferencesWindow::cbWorkColour_Action},
    {{"cwWork", K::ColourWell, 1, 254, 321, 27, 22, "", 0, 0, "Click to set colour", {}}, nullptr},
    {{"cbWorkSound", K::CheckBox, 1, 32, 363, 266, 20, "Play a sound when work period starts", 0, 0, nullptr, {}}, &PreferencesWindow::cbWorkSound_Action},
    {{"cbWorkSpeak", K::CheckBox, 1, 52, 299, 147, 20, "Speak the message", 0, 0, nullptr, {}}, &PreferencesWindow::cbWorkSpeak_Action},
    {{"edWorkSound", K::PopupMenu, 1, 52, 388, 157, 20, "", 0, 0, nullptr, {}}, &PreferencesWindow::edWorkSound_Change},
    {{"btnPlayWork", K::PushButton, 1, 218, 388, 48, 20, "Play", 11, 0, nullptr, {}}, &PreferencesWindow::btnPlayWork_Action},
    {{"WorkVolume", K::Slider, 1, 325, 388, 73, 21, "", 0, VolumeSlider, "Volume", kVolume}, &PreferencesWindow::WorkVolume_ValueChanged},
    {{"stWorkLevel", K::Label, 1, 410, 388, 20, 20, "0", 11, 0, nullptr, {}}, nullptr},
    {{"stWorkVol", K::Label, 1, 278, 388, 41, 20, "Volume", 11, 0, nullptr, {}}, nullptr},
    {{"cbBreakMsg", K::CheckBox, 2, 32, 215, 291, 20, "Show a message when break period starts", 0, 0, nullptr, {}}, &PreferencesWindow::cbBreakMsg_Action},
    {{"BreakVolume", K::Slider, 2, 325, 388, 73, 21, "", 0, VolumeSlider, "Volume", kVolume}, &PreferencesWindow::BreakVolume_ValueChanged},
    {{"stBreakVol", K::Label, 2, 278, 388, 41, 20, "Volume", 11, 0, nullptr, {}}, nullptr},
    {{"btnPlayBreak", K::PushButton, 2, 218, 388, 48, 20, "Play", 11, 0, nullptr, {}}, &PreferencesWindow::btnPlayBreak_Action},
    {{"edBreakSound", K::PopupMenu, 2, 52, 388, 157, 20, "", 0, 0, nullptr, {}}, &PreferencesWindow::edBreakSound_Change},
    {{"cbBreakSound", K::CheckBox, 2, 32, 363, 266, 20, "Play a sound when break period starts", 0, 0, nullptr, {}}, &PreferencesWindow::cbBreakSound_Action},
    {{"cwBreak", K::ColourWell, 2, 254, 321, 27, 22, "", 0, 0, "Click to set colour", {}}, nullptr},
    {{"cbBreakColour", K::CheckBox, 2, 52, 321, 197, 20, "Window background colour", 0, 0, nullptr, {}}, &PreferencesWindow::cbBreakColour_Action},
    {{"cbBreakSpeak", K::CheckBox, 2, 52, 299, 147, 20, "Speak the message", 0, 0, nullptr, {}}, &PreferencesWindow::cbBreakSpeak_Action},
    {{"stBreakMsg", K::Label, 2, 52, 241, 337, 20, kCustomMsg, 0, 0, nullptr, {}}, nullptr},
    {{"edBreakMsg", K::TextField, 2, 52, 265, 378, 22, "", 0, Bordered, nullptr, {}}, nullptr},
    {{"stBreakLevel", K::Label, 2, 410, 388, 20, 20, "0", 11, 0, nullptr, {}}, nullptr},
    {{"btnClose", K::PushButton, 0, 363, 443, 80, 20, "Hide", 0, 0, nullptr, {}}, &PreferencesWindow::btnClose_Action},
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

// How a slider shows a stored number outside the key's range: at its
// closest end, or at the key's fallback.
enum class OutOfRange { ClosestEnd, Fallback };

// Which control holds which setting, in the order a save stores them.
struct Binding {
    Key key;
    const char* control;
    OutOfRange outOfRange = OutOfRange::ClosestEnd;
};

// clang-format off
constexpr Binding kBindings[] = {
    {Key::ShowPrefsOnStart,  "cbShowPrefsOnStart"},
    {Key::WorkMins,          "slWork",     OutOfRange::Fallback},
    {Key::BreakMins,         "slBreak",    OutOfRange::Fallback},
    {Key::PostponeMins,      "slPostpone", OutOfRange::Fallback},
    {Key::PlayBreakSound,    "cbBreakSound"},
    {Key::BreakSound,        "edBreakSound"},
    {Key::BreakVolume,       "BreakVolume", OutOfRange::Fallback},
    {Key::BreakMsg,          "cbBreakMsg"},
    {Key::BreakMsgHasColour, "cbBreakColour"},
    {Key::BreakMsgColour,    "cwBreak"},
    {Key::PlayWorkSound,     "cbWorkSound"},
    {Key::WorkSound,         "edWorkSound"},
    {Key::WorkVolume,        "WorkVolume", OutOfRange::Fallback},
    {Key::WorkMsg,           "cbWorkMsg"},
    {Key::WorkMsgHasColour,  "cbWorkColour"},
    {Key::WorkMsgColour,     "cwWork"},
    {Key::WorkCustom,        "edWorkMsg"},
    {Key::BreakCustom,       "edBreakMsg"},
    {Key::WorkSpeak,         "cbWorkSpeak"},
    {Key::BreakSpeak,        "cbBreakSpeak"},
    {Key::Idle,              "cbIdle"},
    {Key::IdleMins,          "edIdleMins"},
    {Key::IdleOption,        "edIdleOption"},
    {Key::AddToLogInItems,   "cbAddToLogInItems"},
};
// clang-format on

// Fills a control from its key, as the window shows a stored value.
void LoadControl(QObject* control, const Binding& binding) {
    const PrefKey& row = PrefKeys::Row(binding.key);
    const QString stored = PrefKeys::Text(binding.key);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(PrefKeys::IsSet(stored));
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        // A slider holds only values within its range.
        slider->setValue(binding.outOfRange == OutOfRange::Fallback
                             ? PrefKeys::NumberFrom(binding.key, stored)
                             : PrefKeys::ToNumber(stored));
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        // Numbers too show the stored text unchanged.
        field->setText(stored);
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        if (row.form == PrefForm::Sound) {
            // An unknown name selects nothing.
            popup->setCurrentIndex(
                popup->findText(PrefKeys::SoundName(binding.key), Qt::MatchFixedString));
        } else {
            // An index that names no entry shows the first one.
            const int index = PrefKeys::ToNumber(stored);
            popup->setCurrentIndex(index >= 0 && index < popup->count() ? index : 0);
        }
    } else if (auto* well = qobject_cast<SmartColorWell*>(control)) {
        well->setColorFromHexString(stored.isEmpty() ? QStringLiteral("#000000") : stored);
    }
}

// The text a control stores under its key.
QString SavedText(const QObject* control, const Binding& binding) {
    const PrefKey& row = PrefKeys::Row(binding.key);
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return PrefKeys::FlagText(box->isChecked());
    if (auto* slider = qobject_cast<const QSlider*>(control))
        return QString::number(slider->value());
    if (auto* field = qobject_cast<const QLineEdit*>(control)) {
        // A typed number is stored within the key's range.
        if (row.form == PrefForm::Number)
            return QString::number(PrefKeys::NumberFrom(binding.key, field->text()));
        return field->text();
    }
    if (auto* popup = qobject_cast<const QComboBox*>(control))
        return row.form == PrefForm::Sound ? popup->currentText()
                                           : QString::number(popup->currentIndex());
    if (auto* well = qobject_cast<const SmartColorWell*>(control))
        return well->getColorAsHexString();
    return QString();
}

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
    Canvas1()->setPixmap(
        Pictures::ForScreen(Pictures::App48(), Pictures::App48Dense(), 48, devicePixelRatioF()));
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
    setWindowTitle(windowTitle() + Tr(" - Preferences"));
    stInfo()->clear();

    // The sliders' ranges, those of their keys, each minimum first, and the
    // sound lists, before the values they hold.
    for (const Binding& binding : kBindings) {
        if (auto* slider = qobject_cast<QSlider*>(Control(QLatin1String(binding.control)))) {
            slider->setMinimum(PrefKeys::Row(binding.key).minimum);
            slider->setMaximum(PrefKeys::Row(binding.key).maximum);
        }
    }
    edWorkSound()->clear();
    edBreakSound()->clear();
    edWorkSound()->addItems(Sounds::Names());
    for (int i = 0; i < edWorkSound()->count(); ++i)
        edBreakSound()->addItem(edWorkSound()->itemText(i));

    for (const Binding& binding : kBindings)
        LoadControl(Control(QLatin1String(binding.control)), binding);

    m_origWM = slWork()->value();
    m_origBM = slBreak()->value();
    slPostpone()->setEnabled(true);
    stWork()->setText(Minutes::MinsToHM(slWork()->value()));
    stBreak()->setText(Minutes::MinsToHM(slBreak()->value()));
    stPostpone()->setText(Minutes::MinsToHM(slPostpone()->value()));
    stWorkLevel()->setText(QString::number(WorkVolume()->value()));
    stBreakLevel()->setText(QString::number(BreakVolume()->value()));

    // After loading, a colour well is enabled exactly when its tab's message
    // box is ticked.
    WorkVolCtrlsStatus();
    WorkColourCtrlsStatus();
    BreakVolCtrlsStatus();
    BreakColourCtrlsStatus();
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
    QList<std::pair<QString, QString>> values;
    for (const Binding& binding : kBindings)
        values.append({PrefKeys::Name(binding.key),
                       SavedText(Control(QLatin1String(binding.control)), binding)});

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

// Status routines: the group's check box decides.

void PreferencesWindow::WorkVolCtrlsStatus() {
    const bool on = cbWorkSound()->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(WorkVolume()), static_cast<QWidget*>(btnPlayWork()),
          static_cast<QWidget*>(stWorkVol()), static_cast<QWidget*>(stWorkLevel())})
        control->setVisible(on);
    edWorkSound()->setEnabled(on);
}

void PreferencesWindow::BreakVolCtrlsStatus() {
    const bool on = cbBreakSound()->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(BreakVolume()), static_cast<QWidget*>(btnPlayBreak()),
          static_cast<QWidget*>(stBreakVol()), static_cast<QWidget*>(stBreakLevel())})
        control->setVisible(on);
    edBreakSound()->setEnabled(on);
}

void PreferencesWindow::WorkColourCtrlsStatus() {
    const bool on = cbWorkMsg()->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(stWorkMsg()), static_cast<QWidget*>(edWorkMsg()),
          static_cast<QWidget*>(cbWorkSpeak()), static_cast<QWidget*>(cbWorkColour()),
          static_cast<QWidget*>(cwWork())})
        control->setEnabled(on);
}

void PreferencesWindow::BreakColourCtrlsStatus() {
    const bool on = cbBreakMsg()->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(stBreakMsg()), static_cast<QWidget*>(edBreakMsg()),
          static_cast<QWidget*>(cbBreakSpeak()), static_cast<QWidget*>(cbBreakColour()),
          static_cast<QWidget*>(cwBreak())})
        control->setEnabled(on);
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

void PreferencesWindow::cbWorkMsg_Action() {
    WorkColourCtrlsStatus();
}

void PreferencesWindow::cbWorkColour_Action() {
    cwWork()->setEnabled(cbWorkColour()->isChecked());
}

void PreferencesWindow::cbWorkSound_Action() {
    WorkVolCtrlsStatus();
}

void PreferencesWindow::cbWorkSpeak_Action() {
    cwWork()->setEnabled(cbWorkColour()->isChecked());
}

void PreferencesWindow::edWorkSound_Change() {
    PrefKeys::Put(Key::WorkSound, edWorkSound()->currentText());
}

void PreferencesWindow::btnPlayWork_Action() {
    Notices::PlaySound(edWorkSound()->currentText(), WorkVolume()->value());
}

void PreferencesWindow::WorkVolume_ValueChanged() {
    const QString level = QString::number(WorkVolume()->value());
    stWorkLevel()->setText(level);
    PrefKeys::Put(Key::WorkVolume, level);
}

void PreferencesWindow::cbBreakMsg_Action() {
    BreakColourCtrlsStatus();
}

void PreferencesWindow::cbBreakColour_Action() {
    cwBreak()->setEnabled(cbBreakColour()->isChecked());
}

void PreferencesWindow::cbBreakSound_Action() {
    BreakVolCtrlsStatus();
}

void PreferencesWindow::cbBreakSpeak_Action() {
    cwBreak()->setEnabled(cbBreakColour()->isChecked());
}

void PreferencesWindow::edBreakSound_Change() {
    PrefKeys::Put(Key::BreakSound, edBreakSound()->currentText());
}

void PreferencesWindow::btnPlayBreak_Action() {
    Notices::PlaySound(edBreakSound()->currentText(), BreakVolume()->value());
}

void PreferencesWindow::BreakVolume_ValueChanged() {
    const QString level = QString::number(BreakVolume()->value());
    stBreakLevel()->setText(level);
    PrefKeys::Put(Key::BreakVolume, level);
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
