#include "app/app.h"

#include "about/aboutwindow.h"
#include "about/version.h"
#include "app/help.h"
#include "app/menuitem.h"
#include "app/statusicon.h"
#include "app/title.h"
#include "base/quit.h"
#include "base/translation.h"
#include "notices/services.h"
#include "settings/preferenceswindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "tray/statusitem.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

constexpr const char* kFirstRunNotice = QT_TRANSLATE_NOOP(
    "OrvantiDozel",
    "You should see the icon for Orvanti Dozel in your menu bar status area, click on it to "
    "access the application's menu.");
constexpr const char* kNoTrayNotice = QT_TRANSLATE_NOOP(
    "OrvantiDozel", "This application requires a desktop with a system tray (status area).");
// GNOME Shell shows status items only through an extension.
//: Begin with exactly the words of "This application requires a desktop with
//: a system tray (status area).", the notice this one extends.
constexpr const char* kNoTrayOnGnomeNotice = QT_TRANSLATE_NOOP(
    "OrvantiDozel",
    "This application requires a desktop with a system tray (status area). On GNOME, install "
    "gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.");

void StartPause(App& app) {
    Cycle& cycle = app.cycle();
    if (cycle.Running())
        cycle.Stop();
    else
        cycle.Resume();
}

void ShowAbout(MyNSMenuItem& entry) {
    // The entry comes back once the window is gone (unless the entry went
    // first: the program quits).
    entry.setEnabled(false);
    QObject::connect(AboutWindow::ShowModal(), &QObject::destroyed, &entry,
                     [&entry] { entry.setEnabled(true); });
}

const MenuRow kSeparator = {nullptr, nullptr};

const MenuRow kMenuRows[] = {
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Start/Pause"),
     [](App& app, MyNSMenuItem&) {
         StartPause(app);
     }},
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Reset counter"),
     [](App& app, MyNSMenuItem&) {
         app.SetMode(false);
     }},
    kSeparator,
    //: Name the minutes with the unit of the durations' "%1m".
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Postpone 1 min"),
     [](App& app, MyNSMenuItem&) {
         app.cycle().DoPostpone(1);
     }},
    //: Name the minutes with the unit of the durations' "%1m".
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Postpone 5 min"),
     [](App& app, MyNSMenuItem&) {
         app.cycle().DoPostpone(5);
     }},
    //: Status menu entry: postpones by the length chosen in the preferences.
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Postpone custom"),
     [](App& app, MyNSMenuItem&) {
         app.cycle().DoPostpone(-1);
     }},
    kSeparator,
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Toggle mode"),
     [](App& app, MyNSMenuItem&) {
         app.SetMode(true);
     }},
    kSeparator,
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Preferences"),
     [](App& app, MyNSMenuItem&) {
         app.ShowPreferences();
     }},
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Help"),
     [](App&, MyNSMenuItem&) {
         Help::DoHelp();
     }},
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Website"),
     [](App&, MyNSMenuItem&) {
         Version::OpenWebsite();
     }},
    {QT_TRANSLATE_NOOP("OrvantiDozel", "About"),
     [](App&, MyNSMenuItem& entry) {
         ShowAbout(entry);
     }},
    {QT_TRANSLATE_NOOP("OrvantiDozel", "Quit Orvanti Dozel"),
     [](App&, MyNSMenuItem&) {
         Quit::DoQuit();
     }},
};

} // namespace

std::span<const MenuRow> App::MenuRows() {
    return kMenuRows;
}

App::App(std::unique_ptr<StatusItem> item, CycleClock* clock, QObject* parent)
    : QObject(parent), m_statusItem(std::move(item)) {
    Cycle::Wiring wiring;
    wiring.clock = clock;
    m_cycle = std::make_unique<Cycle>(std::move(wiring));
    connect(m_cycle.get(), &Cycle::TitleChanged, this, &App::ShowTitle);
    // A window made before the program's own start (as tests make one).
    if (PreferencesWindow* window = PreferencesWindow::Current())
        window->SetCycle(m_cycle.get());
}

App::~App() {
    if (PreferencesWindow* window = PreferencesWindow::Current())
        window->SetCycle(nullptr);
}

PreferencesWindow* App::Preferences() {
    PreferencesWindow* window = PreferencesWindow::Instance();
    window->SetCycle(m_cycle.get());
    return window;
}

void App::ShowTitle(const CycleState& state) {
    if (!statusitem)
        return;
    m_shown = state;
    // The icon first: its drawing done, the panel's notices of the new icon
    // and title leave together, and the bus's thread wakes once for them.
    statusitem->SetImage(IconOf(state));
    statusitem->SetTitle(Title::MenuTitle(state));
}

QIcon App::IconOf(const CycleState& state) const {
    return StatusIcon::For(state, statusitem && statusitem->IconCarriesTime());
}

void App::ShowFirstLook() {
    // When the panel turns out to draw the title beside the icon, or stops
    // doing so, the icon is drawn again.
    statusitem->OnIconCarriesTimeChanged([this] {
        if (statusitem && m_shown)
            statusitem->SetImage(IconOf(*m_shown));
    });
    statusitem->SendActionOn(StatusItem::LeftMouseDown | StatusItem::LeftMouseUp);
    statusitem->SetImage(StatusIcon::For(m_cycle->State(), false));
    statusitem->SetTitleGuide(Title::LabelGuide());
    statusitem->SetTitle(QStringLiteral("Dozel"));
    statusitem->SetHighlightMode(true);
}

void App::BuildMenu() {
    m_menu = std::make_unique<QMenu>();
    menu = m_menu.get();
    for (const MenuRow& row : MenuRows()) {
        QAction* entry = nullptr;
        if (row.caption) {
            entry = new MyNSMenuItem(row, *this, menu);
        } else {
            entry = new QAction(menu);
            entry->setSeparator(true);
        }
        menu->addAction(entry);
        items.append(entry);
    }
    statusitem->SetMenu(menu);
    if (m_preferencesAsked)
        QTimer::singleShot(0, this, &App::ShowPreferences);
}

bool App::ShowFirstTimeNotice(NotificationServices::Closed closed) {
    const QString firstTime = PrefKeys::Text(PrefKeys::Key::FirstTime);
    if (firstTime.isEmpty() || PrefKeys::IsSet(firstTime)) {
        PrefKeys::Put(PrefKeys::Key::FirstTime, PrefKeys::FlagText(false));
        Notices::NotifyUser(QLatin1String(kFirstRunNotice), false, std::move(closed));
        return true;
    }
    return false;
}

void App::ShowPreferences() {
    if (Quit::Quitting())
        return;
    if (!menu) {
        m_preferencesAsked = true;
        return;
    }
    m_preferencesAsked = false;
    PreferencesWindow* window = Preferences();
    if (window->isVisible()) {
        Notices::BringToFront();
        return;
    }
    window->LoadEverything();
    window->ShowModal();
}

void App::Event_Open() {
    using namespace Notices;

    // 1. First run: no settings file yet.
    if (PrefFileName().isEmpty()) {
        QString reason;
        if (!PrefKeys::WriteFirstRunDefaults(&reason))
            SupPrefs::TellFailure(reason);
    }

    // 2. The cycle's timer, off (the cycle starts paused), and the hidden
    // preferences window.
    Preferences();

    // 3, 4. The idle values are kept by no one: the program has no idle
    // detection. A break that the first SetMode below turns into a work
    // period.
    m_cycle->SetState(Cycle::ModeBreak, m_cycle->Counter(), m_cycle->Target());

    // 5, 6. The status item, or the notice that there is no status area;
    // the program ends once it is closed.
    statusitem = m_statusItem.get();
    if (!statusitem->CreateMenu()) {
        const bool gnome = m_statusItem->DesktopIsGnomeShell();
        statusitem = nullptr;
        Quit::SetQuitting();
        NotifyUser(QLatin1String(gnome ? kNoTrayOnGnomeNotice : kNoTrayNotice), false,
                   [] { QCoreApplication::exit(1); });
        return;
    }

    // 7. Its look before the first period.
    ShowFirstLook();

    // 8. The status menu.
    BuildMenu();

    // 9, 10. The one-time notice about the status item, and the first work
    // period, which runs while the notice is up: a command chosen from the
    // menu meanwhile acts on it, as it would at any other time.
    // 11. The preferences window, when the user wants it at start: after
    // the notice, when there is one, so that it does not cover it.
    const auto preferences = [self = QPointer<App>(this)] {
        if (self && PrefKeys::Flag(PrefKeys::Key::ShowPrefsOnStart))
            self->ShowPreferences();
    };
    const bool noticeUp = ShowFirstTimeNotice(preferences);
    SetMode(true);
    if (!noticeUp)
        preferences();
}
