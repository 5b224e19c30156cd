#pragma once

#include "settings/prefkeys.h"

#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QSlider;
class SmartColorWell;

// One tab page of the preferences window, the "Work" or the "Break" one:
// the message and sound of a period's start. Both pages have the same
// controls, named after their period ("cbWorkMsg", "cbBreakMsg", ...), and
// the same handlers; one PeriodTab serves each page.
class PeriodTab {
public:
    // Finds a control of the window by its object name.
    using Find = std::function<QObject*(const QString& name)>;

    // period: "Work" or "Break", as in the controls' names; soundKey and
    // volumeKey: where the page stores a sound and volume as soon as they
    // are picked.
    PeriodTab(const QString& period, PrefKeys::Key soundKey, PrefKeys::Key volumeKey,
              const Find& find);

    // Connects the page's controls to their handlers; receiver ends the
    // connections when it goes.
    void Connect(QObject* receiver);

    // Offers the sounds in the sound pop-up.
    void FillSounds(const QStringList& names);
    // Shows the volume slider's value beside it.
    void ShowLevel();

    // The sound box shows or hides the volume controls and enables the sound
    // pop-up.
    void VolCtrlsStatus();
    // The message box enables the message's text, speech and colour
    // controls.
    void ColourCtrlsStatus();

private:
    // Handlers.
    void cbMsg_Action();
    void cbColour_Action();
    void cbSound_Action();
    void cbSpeak_Action();
    void edSound_Change();
    void btnPlay_Action();
    void Volume_ValueChanged();

    PrefKeys::Key m_soundKey;
    PrefKeys::Key m_volumeKey;
    QCheckBox* m_cbMsg;
    QLabel* m_stMsg;
    QLineEdit* m_edMsg;
    QCheckBox* m_cbColour;
    SmartColorWell* m_cw;
    QCheckBox* m_cbSound;
    QCheckBox* m_cbSpeak;
    QComboBox* m_edSound;
    QPushButton* m_btnPlay;
    QSlider* m_volume;
    QLabel* m_stLevel;
    QLabel* m_stVol;
};
