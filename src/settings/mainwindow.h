#pragma once

#include <QWidget>

class CycleTimer;
class QComboBox;
class QSlider;

// The preferences window. It is created hidden at start-up and lives until
// the program quits; it carries the cycle's one-second timer and the sound
// pop-ups and volume sliders that announcements take their sound from.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The one window, created at first use; a fresh one after it was closed.
    static MainWindow* Instance();
    // Closes the window at quit (storing the settings when it was loaded in
    // this run) and destroys it.
    static void CloseAtQuit();

    CycleTimer* TheTimer() const { return m_timer; }
    QComboBox* edWorkSound() const { return m_edWorkSound; }
    QComboBox* edBreakSound() const { return m_edBreakSound; }
    QSlider* WorkVolume() const { return m_workVolume; }
    QSlider* BreakVolume() const { return m_breakVolume; }

    // Fills every control from the settings file.
    void LoadEverything();
    // Stores every control into the settings file.
    void SaveSettings(bool closing);
    bool Loaded() const { return m_loaded; }
    // Shows the window and returns when it is hidden again.
    void ShowModal();

    // The one-second tick of the work/break cycle.
    void TheTimer_Action();

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    MainWindow();

    CycleTimer* m_timer = nullptr;
    QComboBox* m_edWorkSound = nullptr;
    QComboBox* m_edBreakSound = nullptr;
    QSlider* m_workVolume = nullptr;
    QSlider* m_breakVolume = nullptr;
    bool m_loaded = false;
};
