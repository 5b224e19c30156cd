#pragma once

#include <QAction>

class App;
class MyNSMenuItem;

// One row of the status menu: the caption and the command it runs, or a
// separator (no caption and no command).
struct MenuRow {
    const char* caption;
    void (*command)(App& app, MyNSMenuItem& entry);
};

// A command entry of the status menu: choosing it runs its row's command.
class MyNSMenuItem : public QAction {
    Q_OBJECT
public:
    MyNSMenuItem(const MenuRow& row, App& app, QObject* parent = nullptr);
    void Event_Action();

private:
    const MenuRow& m_row;
    App& m_app;
};
