#include "app/menuitem.h"

#include "about/aboutwindow.h"
#include "about/version.h"
#include "app/app.h"
#include "app/help.h"
#include "statusbar/quit.h"

#include <QPointer>
#include <QString>

namespace {

void StartPause(App& app) {
    Cycle& cycle = app.cycle();
    if (cycle.Running())
        cycle.Stop();
    else
        cycle.Resume();
}

void ShowAbout(MyNSMenuItem& entry) {
    // The entry may go away while the window is up (the program quits).
    QPointer<MyNSMenuItem> guard(&entry);
    entry.setEnabled(false);
    AboutWindow::ShowModal();
    if (guard)
        guard->setEnabled(true);
}

const MenuRow kSeparator = {nullptr, nullptr};

const MenuRow kRows[] = {
    {"Start/Pause",
     [](App& app, MyNSMenuItem&) {
         StartPause(app);
     }},
    {"Reset counter",
     [](App& app, MyNSMenuItem&) {
         app.SetMode(false);
     }},
    kSeparator,
    {"Postpone 1 min",
     [](App& app, MyNSMenuItem&) {
         app.cycle().DoPostpone(1);
     }},
    {"Postpone 5 min",
     [](App& app, MyNSMenuItem&) {
         app.cycle().DoPostpone(5);
     }},
    {"Postpone custom",
     [](App& app, MyNSMenuItem&) {
         app.cycle().DoPostpone(-1);
     }},
    kSeparator,
    {"Toggle mode",
     [](App& app, MyNSMenuItem&) {
         app.SetMode(true);
     }},
    kSeparator,
    {"Preferences",
     [](App& app, MyNSMenuItem&) {
         app.ShowPreferences();
     }},
    {"Help",
     [](App&, MyNSMenuItem&) {
         Globals::DoHelp();
     }},
    {"Website",
     [](App&, MyNSMenuItem&) {
         Globals::OpenWebsite();
     }},
    {"About",
     [](App&, MyNSMenuItem& entry) {
         ShowAbout(entry);
     }},
    {"Quit Orvanti Dozel",
     [](App&, MyNSMenuItem&) {
         Globals::DoQuit();
     }},
};

} // namespace

std::span<const MenuRow> StatusMenuRows() {
    return kRows;
}

MyNSMenuItem::MyNSMenuItem(const MenuRow& row, App& app, QObject* parent)
    : QAction(QLatin1String(row.caption), parent), m_row(row), m_app(app) {
    connect(this, &QAction::triggered, this, &MyNSMenuItem::Event_Action);
}

void MyNSMenuItem::Event_Action() {
    m_row.command(m_app, *this);
}
