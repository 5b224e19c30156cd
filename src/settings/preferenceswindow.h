#pragma once

#include "settings/cycleface.h"
#include "settings/periodtab.h"
#include "widgets/controlbuilder.h"
#include "widgets/smartcolorwell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QWidget>

#include <memory>

class MenuBar1;
class QAction;
class QMenu;

// The preferences window. It is created hidden at start-up and lives until
// the program quits. Of the work/break cycle it knows only the narrow face
// that the cycle gives it (SetCycle).
//
// Its controls are built from a table (one row per control) and reached by
// name. Positions are those of the window's content area, which sits below
// the window's menu bar.
class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    // The content area's size.
    static constexpr int ContentWidth = 463;
    static constexpr int ContentHeight = 483;

    // The one window, created at first use; a fresh one after it was closed.
    static PreferencesWindow* Instance();
    // Closes the window at quit (storing the settings when it was loaded in
    // this run) and destroys it.
    static void CloseAtQuit();

    // The cycle the window asks to restart a period (nullptr: none).
    static void SetCycle(CycleFace* cycle);

    // Fills every control from the settings file.
    void LoadEverything();
    // Stores every control into the settings file and updates the autostart
    // entry; unless closing, offers to restart the running period when its
    // length changed.
    void SaveSettings(bool closing);
    bool Loaded() const { return m_loaded; }
    // Shows the window and returns when it is hidden again.
    void ShowModal();
    void DoTitle();

    // The work and break minutes last loaded or applied (-1 before loading).
    int OrigWM() const { return m_origWM; }
    int OrigBM() const { return m_origBM; }

    // The content area that holds the controls.
    QWidget* Content() const { return m_content; }
    MenuBar1* MenuBar() const { return m_menuBar; }
    // Any control by its name, or nullptr.
    QObject* Control(const QString& name) const { return m_controls.value(name); }

    // clang-format off

    // The menu bar's menus and items, by name.
    QMenu* FileMenu() const;
    QAction* FileQuit() const { return MenuItem("FileQuit"); }
    QMenu* EditMenu() const;
    QAction* EditUndo() const { return MenuItem("EditUndo"); }
    QAction* UntitledMenu1() const { return MenuItem("UntitledMenu1"); }
    QAction* EditCut() const { return MenuItem("EditCut"); }
    QAction* EditCopy() const { return MenuItem("EditCopy"); }
    QAction* EditPaste() const { return MenuItem("EditPaste"); }
    QAction* EditClear() const { return MenuItem("EditClear"); }
    QAction* UntitledMenu0() const { return MenuItem("UntitledMenu0"); }
    QAction* EditSelectAll() const { return MenuItem("EditSelectAll"); }
    // clang-format on

    // Event handlers of the controls.
    void cbIdle_Action();
    void btnHide_Action();
    void btnApply_Action();
    void btnClose_Action();
    void slWork_ValueChanged();
    void slBreak_ValueChanged();
    void slPostpone_ValueChanged();
    void incWork_MouseDown();
    void decWork_MouseDown();
    void incBreak_MouseDown();
    void decBreak_MouseDown();
    void incPostpone_MouseDown();
    void decPostpone_MouseDown();

    // Window events.
    void Event_Activate();
    void Event_Close();
    // Ctrl+W and Ctrl+M hide the window. Returns whether the key was
    // handled, which it never is: the key goes on as usual.
    bool Event_KeyDown(int key, Qt::KeyboardModifiers modifiers);

signals:
    void Hidden();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PreferencesWindow();
    void Layout();
    void CreateControls();
    void SetFocusOrder();

    template <class T> T* Get(const char* name) const {
        return qobject_cast<T*>(m_controls.value(QLatin1String(name)));
    }
    QAction* MenuItem(const char* name) const;

    // The controls by name, for the window's own handlers; tests find them
    // by their object names.
    // clang-format off
    QCheckBox* cbIdle() const { return Get<QCheckBox>("cbIdle"); }
    QComboBox* edIdleOption() const { return Get<QComboBox>("edIdleOption"); }
    QLabel* Canvas1() const { return Get<QLabel>("Canvas1"); }
    QCheckBox* cbAddToLogInItems() const { return Get<QCheckBox>("cbAddToLogInItems"); }
    QLabel* stInfo() const { return Get<QLabel>("stInfo"); }
    QLineEdit* edIdleMins() const { return Get<QLineEdit>("edIdleMins"); }
    QSlider* slWork() const { return Get<QSlider>("slWork"); }
    QLabel* stWork() const { return Get<QLabel>("stWork"); }
    QLabel* stBreak() const { return Get<QLabel>("stBreak"); }
    QSlider* slBreak() const { return Get<QSlider>("slBreak"); }
    QLabel* stPostpone() const { return Get<QLabel>("stPostpone"); }
    QSlider* slPostpone() const { return Get<QSlider>("slPostpone"); }
    // clang-format on

    static void StepSlider(QSlider* slider, int step);

    QWidget* m_content = nullptr;
    MenuBar1* m_menuBar = nullptr;
    QHash<QString, QObject*> m_controls;
    // The "Work" and "Break" pages.
    std::unique_ptr<PeriodTab> m_workTab;
    std::unique_ptr<PeriodTab> m_breakTab;
    int m_origWM = -1;
    int m_origBM = -1;
    bool m_loaded = false;
};
