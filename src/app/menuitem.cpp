#include "app/menuitem.h"

#include "about/aboutwindow.h"
#include "app/app.h"
#include "app/globals.h"
#include "app/help.h"
#include "notify/services.h"
#include "settings/mainwindow.h"

#include <QPointer>
#include <QString>

namespace {

void StartPause() {
    Cycle& cycle = App::Instance()->cycle();
    if (cycle.Running())
        cycle.Stop();
    else
        cycle.Resume();
}

void OpenPreferences() {
    MainWindow* window = MainWindow::Instance();
    // Already open: only bring it forward, with whatever the user changed.
    if (window->isVisible()) {
        Globals::BringToFront();
        return;
    }
    window->LoadEverything();
    window->ShowModal();
}

void ShowAbout(MyNSMenuItem* entry) {
    // The entry may go away while the window is up (the program quits).
    QPointer<MyNSMenuItem> guard(entry);
    entry->setEnabled(false);
    AboutWindow::ShowModal();
    if (guard)
        guard->setEnabled(true);
}

struct Command {
    const char* title;
    void (*run)(MyNSMenuItem* entry);
};

// The menu's commands by entry title.
const Command kCommands[] = {
    {"Start/Pause",
     [](MyNSMenuItem*) {
         StartPause();
     }},
    {"Reset counter",
     [](MyNSMenuItem*) {
         App::Instance()->SetMode(false);
     }},
    {"Postpone 1 min",
     [](MyNSMenuItem*) {
         App::Instance()->cycle().DoPostpone(1);
     }},
    {"Postpone 5 min",
     [](MyNSMenuItem*) {
         App::Instance()->cycle().DoPostpone(5);
     }},
    {"Postpone custom",
     [](MyNSMenuItem*) {
         App::Instance()->cycle().DoPostpone(-1);
     }},
    {"Toggle mode",
     [](MyNSMenuItem*) {
         App::Instance()->SetMode(true);
     }},
    {"Preferences",
     [](MyNSMenuItem*) {
         OpenPreferences();
     }},
    {"Help",
     [](MyNSMenuItem*) {
         Globals::DoHelp();
     }},
    {"Website",
     [](MyNSMenuItem*) {
         Globals::OpenWebsite();
     }},
    {"About", ShowAbout},
    {"Quit Orvanti Dozel",
     [](MyNSMenuItem*) {
         Globals::DoQuit();
     }},
};

} // namespace

MyNSMenuItem::MyNSMenuItem(const QString& title, QObject* parent) : QAction(title, parent) {
    connect(this, &QAction::triggered, this, &MyNSMenuItem::Event_Action);
}

void MyNSMenuItem::Event_Action() {
    const QString title = data().isValid() ? data().toString() : text();
    for (const Command& command : kCommands) {
        if (title == QLatin1String(command.title)) {
            command.run(this);
            return;
        }
    }
}
