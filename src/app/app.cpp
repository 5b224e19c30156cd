#include "app/app.h"

#include "app/globals.h"
#include "app/menuitem.h"
#include "notify/services.h"
#include "settings/mainwindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "statusbar/quit.h"
#include "statusbar/statusitem.h"
#include "statusbar/translation.h"

#include <QApplication>
#include <QMenu>

namespace {
App* g_app = nullptr;

constexpr const char* kFirstRunNotice =
    "You should see the icon for Orvanti Dozel in your menu bar status area, click on it to "
    "access the application's menu.";
constexpr const char* kNoTrayNotice =
    "This application requires a desktop with a system tray (status area).";
} // namespace

App::App(std::unique_ptr<StatusItem> item, CycleClock* clock, QObject* parent)
    : QObject(parent), m_statusItem(std::move(item)) {
    Cycle::Parts parts;
    // Announcements play the sound the preferences window offers: the
    // user's unsaved choice while it is open, else the stored one.
    parts.chosenSound = &MainWindow::ChosenSound;
    parts.clock = clock;
    m_cycle = std::make_unique<Cycle>(std::move(parts));
    connect(m_cycle.get(), &Cycle::TitleChanged, this, &App::ShowTitle);
    MainWindow::SetCycle(m_cycle.get());
    g_app = this;
}

App::~App() {
    MainWindow::SetCycle(nullptr);
    if (g_app == this)
        g_app = nullptr;
}

App* App::Instance() {
    return g_app;
}

bool App::Quitting() {
    return Globals::Quitting();
}

void App::SetQuitting() {
    Globals::SetQuitting();
}

void App::ShowTitle(const QString& title, bool running, int mode) {
    if (!statusitem)
        return;
    m_shown = Shown{title, running, mode};
    statusitem->SetTitle(title);
    statusitem->SetImage(IconOf(title, running, mode));
}

QIcon App::IconOf(const QString& title, bool running, int mode) const {
    if (!statusitem || !statusitem->IconCarriesTime())
        return Globals::IconFor(running, mode);
    return Globals::IconFor(running, mode, Globals::IconTime(title));
}

void App::Event_Open() {
    using namespace Globals;

    // 1. First run: no settings file yet.
    if (PrefFileName().isEmpty()) {
        QString reason;
        if (!PrefKeys::WriteFirstRunDefaults(&reason))
            SupPrefs::TellFailure(reason);
    }

    // 2. The cycle's timer, off, and the hidden preferences window.
    m_cycle->Timer()->SwitchOff();
    MainWindow::Instance();

    // 3. Idle minutes (stored, not acted on).
    IdleMinutes = PrefKeys::Number(PrefKeys::Key::IdleMins);

    // 4. The first SetMode below turns this into a work period.
    m_cycle->SetState(ModeBreak, m_cycle->Counter(), m_cycle->Target());
    DoIdle = false;

    // 5, 6. The status item, or the notice that there is no status area.
    statusitem = m_statusItem.get();
    if (!statusitem->CreateMenu()) {
        statusitem = nullptr;
        NotifyUser(QLatin1String(kNoTrayNotice), false);
        SetQuitting();
        QCoreApplication::exit(1);
        return;
    }

    // 7. Its look before the first period. When the panel turns out to
    // draw the title beside the icon, or stops doing so, the icon is drawn
    // again.
    statusitem->OnIconCarriesTimeChanged([this] {
        if (statusitem && m_shown)
            statusitem->SetImage(IconOf(m_shown->title, m_shown->running, m_shown->mode));
    });
    statusitem->SendActionOn(6);
    SetIcon();
    statusitem->SetTitle(QStringLiteral("Dozel"));
    statusitem->SetHighlightMode(true);

    // 8. The status menu.
    m_menu = std::make_unique<QMenu>();
    menu = m_menu.get();
    for (const char* row : kStatusMenuRows) {
        QAction* entry = nullptr;
        if (*row) {
            entry = new MyNSMenuItem(QString(), menu);
            entry->setText(Tr(row));
            entry->setData(QLatin1String(row)); // the command, in English
        } else {
            entry = new QAction(menu);
            entry->setSeparator(true);
        }
        menu->addAction(entry);
        items.append(entry);
    }
    statusitem->SetMenu(menu);

    // 9. The one-time notice about the status item.
    const QString firstTime = PrefKeys::Text(PrefKeys::Key::FirstTime);
    if (firstTime.isEmpty() || PrefKeys::IsSet(firstTime)) {
        PrefKeys::Put(PrefKeys::Key::FirstTime, PrefKeys::FlagText(false));
        NotifyUser(QLatin1String(kFirstRunNotice), false);
        if (Quitting())
            return;
    }

    // 10. The first work period.
    SetMode(true);

    // 11. The preferences window, when the user wants it at start.
    if (PrefKeys::Flag(PrefKeys::Key::ShowPrefsOnStart)) {
        MainWindow* window = MainWindow::Instance();
        window->LoadEverything();
        window->ShowModal();
    }
}
