#include "app/menuitem.h"

#include "app/app.h"
#include "app/cycletimer.h"
#include "app/globals.h"
#include "settings/mainwindow.h"

#include <QString>

MyNSMenuItem::MyNSMenuItem(const QString& title, QObject* parent) : QAction(title, parent) {
    connect(this, &QAction::triggered, this, &MyNSMenuItem::Event_Action);
}

void MyNSMenuItem::Event_Action() {
    const QString command = text();
    App* app = App::Instance();
    if (command == QLatin1String("Start/Pause")) {
        if (!MainWindow::Instance()->TheTimer()->IsOff())
            Globals::Stop();
        else
            Globals::Resume();
    } else if (command == QLatin1String("Reset counter")) {
        app->SetMode(false);
    } else if (command == QLatin1String("Postpone 1 min")) {
        Globals::DoPostpone(1);
    } else if (command == QLatin1String("Postpone 5 min")) {
        Globals::DoPostpone(5);
    } else if (command == QLatin1String("Postpone custom")) {
        Globals::DoPostpone(-1);
    } else if (command == QLatin1String("Toggle mode")) {
        app->SetMode(true);
    } else if (command == QLatin1String("Quit Orvanti Dozel")) {
        Globals::DoQuit();
    }
}
