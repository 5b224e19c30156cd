#pragma once

#include <QList>
#include <QObject>
#include <memory>

class QAction;
class QMenu;
class StatusItem;

// The application object: it starts the program, owns the status item and
// its menu for the whole run, and begins each period of the cycle.
class App : public QObject {
    Q_OBJECT
public:
    explicit App(std::unique_ptr<StatusItem> item, QObject* parent = nullptr);
    ~App() override;

    static App* Instance();

    // Start-up: first-run defaults, timer, status item and menu, the one-time
    // notice, the first work period and, when asked for, the preferences.
    void Event_Open();
    // Begins a period, switching mode first when toggle is true.
    void SetMode(bool toggle);
    // Sets the status title and icon from the cycle state.
    void MakeMenuTitle();

    // Whether a quit has been asked for (start-up stops going on then).
    static bool Quitting();
    static void SetQuitting();

    StatusItem* statusitem = nullptr;
    QMenu* menu = nullptr;
    QList<QAction*> items;

private:
    std::unique_ptr<StatusItem> m_statusItem;
    std::unique_ptr<QMenu> m_menu;
    bool m_statusItemCreated = false;
};
