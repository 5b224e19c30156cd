#include "app/app.h"

#include "app/cycletimer.h"
#include "app/globals.h"
#include "app/menuitem.h"
#include "notify/services.h"
#include "settings/mainwindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "statusbar/statusitem.h"

#include <QApplication>
#include <QMenu>

namespace {
App* g_app = nullptr;
bool g_quitting = false;

constexpr const char* kFirstRunNotice =
    "You should see the icon for Orvanti Dozel in your menu bar status area, click on it to "
    "access the application's menu.";
constexpr const char* kNoTrayNotice =
    "This application requires a desktop with a system tray (status area).";
} // namespace

App::App(std::unique_ptr<StatusItem> item, QObject* parent)
    : QObject(parent), m_statusItem(std::move(item)) {
    g_app = this;
}

App::~App() {
    if (g_app == this)
        g_app = nullptr;
}

App* App::Instance() {
    return g_app;
}

bool App::Quitting() {
    return g_quitting;
}

void App::SetQuitting() {
    g_quitting = true;
}

void App::Event_Open() {
    using namespace Globals;

    // 1. First run: no settings file yet.
    if (PrefFileName().isEmpty()) {
        QString reason;
        if (!PrefKeys::WriteFirstRunDefaults(&reason))
            SupPrefs::TellFailure(reason);
    }

    // 2. The timer; reaching it creates the hidden preferences window.
    CycleTimer* timer = MainWindow::Instance()->TheTimer();
    timer->SetPeriod(1000);
    timer->SwitchOff();
    timer->SetQuietTicks(QuietTicks);

    // 3. Idle minutes (stored, not acted on).
    IdleMinutes = PrefKeys::Number("IdleMins");

    // 4. The first SetMode below turns this into a work period.
    Mode = ModeBreak;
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

    // 7. Its look before the first period.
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
            entry->setText(QLatin1String(row));
        } else {
            entry = new QAction(menu);
            entry->setSeparator(true);
        }
        menu->addAction(entry);
        items.append(entry);
    }
    statusitem->SetMenu(menu);

    // 9. The one-time notice about the status item.
    const QString firstTime = GetPref(QStringLiteral("FirstTime"));
    if (firstTime.isEmpty() || PrefKeys::IsSet(firstTime)) {
        PutPref(QStringLiteral("FirstTime"), QStringLiteral("False"));
        NotifyUser(QLatin1String(kFirstRunNotice), false);
        if (Quitting())
            return;
    }

    // 10. The first work period.
    SetMode(true);

    // 11. The preferences window, when the user wants it at start.
    if (PrefKeys::Flag("ShowPrefsOnStart")) {
        MainWindow* window = MainWindow::Instance();
        window->LoadEverything();
        window->ShowModal();
    }
}

void Globals::DoQuit() {
    App::SetQuitting();
    QCoreApplication::quit();
}
