#pragma once

#include "app/cycle.h"
#include "app/menuitem.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>
#include <span>

class QAction;
class PreferencesWindow;
class QMenu;
class StatusItem;

// The application object: it starts the program, owns the status item and
// its menu and the work/break cycle for the whole run, and shows the
// cycle's title and icon on the status item.
class App : public QObject {
    Q_OBJECT
public:
    // The clock drives the cycle's timer (nullptr: the real one).
    explicit App(std::unique_ptr<StatusItem> item, CycleClock* clock = nullptr,
                 QObject* parent = nullptr);
    ~App() override;

    // The status menu's rows from top to bottom.
    static std::span<const MenuRow> MenuRows();

    // Start-up: first-run defaults, timer, status item and menu, the one-time
    // notice, the first work period and, when asked for, the preferences.
    void Event_Open();
    // Begins a period, switching mode first when toggle is true.
    void SetMode(bool toggle) { m_cycle->SetMode(toggle); }
    // Loads and shows the preferences window, or only brings it forward
    // when it is open (keeping what the user changed). Asked for before
    // start-up has built the menu, it comes once the menu is there.
    void ShowPreferences();

    Cycle& cycle() const { return *m_cycle; }

    StatusItem* statusitem = nullptr;
    QMenu* menu = nullptr;
    QList<QAction*> items;

private:
    // Start-up's steps 7 to 9: the status item's look before the first
    // period (the paused icon and "Dozel"), the status menu, and the
    // one-time notice when it is due (true: it is up, and closed runs once
    // it has closed).
    void ShowFirstLook();
    void BuildMenu();
    bool ShowFirstTimeNotice(NotificationServices::Closed closed);
    void ShowTitle(const CycleState& state);
    // The preferences window, made when there is none, with the cycle.
    PreferencesWindow* Preferences();
    // The icon for a state, with its time where the panel draws no title
    // beside it.
    QIcon IconOf(const CycleState& state) const;

    // What was shown last, to draw it again when the panel changes.
    std::optional<CycleState> m_shown;

    std::unique_ptr<StatusItem> m_statusItem;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<Cycle> m_cycle;
    bool m_preferencesAsked = false;
};
