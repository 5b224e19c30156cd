#pragma once

#include "settings/cycleface.h"
#include "settings/preferencesbinding.h"
#include "widgets/oneatatime.h"

#include <QList>
#include <QWidget>

#include <memory>

class MenuBar1;
class MinutesRow;
class PeriodTab;
class TabPanel;
// The controls of the window itself (the tab pages' own are PeriodTab's).
enum class WindowControl : int;

// The preferences window. It is created hidden at start-up (Instance(): at
// first use, and afresh after it was destroyed) and lives until the program
// quits. Of the work/break cycle it knows only the narrow face
// that its owner gives it (SetCycle).
//
// Its controls are built from tables, one row per control: the window's own
// here, each tab page's in PeriodTab. Positions are those of the window's
// content area, which sits below the window's menu bar.
class PreferencesWindow : public QWidget, public OneAtATime<PreferencesWindow> {
    Q_OBJECT
public:
    // The content area's size.
    static constexpr int ContentWidth = 463;
    static constexpr int ContentHeight = 483;

    // Closes the window at quit (storing the settings when it was loaded in
    // this run) and destroys it.
    static void CloseAtQuit();

    // The cycle the window asks to restart a period (nullptr: none).
    void SetCycle(CycleFace* cycle) { m_cycle = cycle; }

    ~PreferencesWindow() override;

    // Fills every control from the settings file.
    void LoadEverything();
    // Stores every control into the settings file and updates the autostart
    // entry; unless closing, offers to restart the running period when its
    // length changed.
    void SaveSettings(bool closing);
    // Shows the window and returns at once (see ShowWindow); when it is
    // already on screen, only brings it forward.
    void ShowModal();
    void DoTitle();

    // Event handlers of the window's own controls.
    void cbIdle_Action();
    void btnHide_Action();
    void btnApply_Action();
    void btnClose_Action();

    // Window events.
    void Event_Activate();
    void Event_Close();
    // Ctrl+W and Ctrl+M hide the window. Returns whether the key was
    // handled, which it never is: the key goes on as usual.
    bool Event_KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PreferencesWindow();
    friend class OneAtATime<PreferencesWindow>;
    void Layout();
    void CreateControls();
    void CreatePages(TabPanel* tabs);
    void SetFocusOrder();
    void ShowLoadedState();

    // The steps of SaveSettings.
    bool StoreSettings(bool closing);
    void UpdateLogInItem(bool closing);
    void AskToRestart(int workMinutes, int breakMinutes);

    // A control of the window itself; its row's kind made it a T.
    template <class T> T* Get(WindowControl control) const {
        return static_cast<T*>(m_controls.at(int(control)));
    }

    QWidget* m_content = nullptr;
    MenuBar1* m_menuBar = nullptr;
    // The window's own controls, in the order of WindowControl.
    QList<QWidget*> m_controls;
    // The "Work" and "Break" pages.
    std::unique_ptr<PeriodTab> m_workTab;
    std::unique_ptr<PeriodTab> m_breakTab;
    // The work, break and postpone minutes.
    std::unique_ptr<MinutesRow> m_workMins;
    std::unique_ptr<MinutesRow> m_breakMins;
    std::unique_ptr<MinutesRow> m_postponeMins;
    // Every control that holds a setting, with its key.
    PreferencesBinding::Bindings m_bindings;
    // The cycle the window asks to restart a period (SetCycle).
    CycleFace* m_cycle = nullptr;
    // The work and break minutes last loaded or applied: a change of the
    // running period's length is measured against them.
    int m_appliedWorkMinutes = -1;
    int m_appliedBreakMinutes = -1;
    bool m_loaded = false;
};
