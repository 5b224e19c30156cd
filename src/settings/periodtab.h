#pragma once

#include "settings/period.h"
#include "settings/preferencesbinding.h"

#include <QList>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QSlider;
class QWidget;
class SmartColorWell;
class TabPanel;

// One tab page of the preferences window, the "Work" or the "Break" one:
// the message and sound of a period's start. Both pages have the same
// twelve controls in the same places, named after their period
// ("cbWorkMsg", "cbBreakMsg", ...), and the same handlers; a PeriodTab
// builds and serves each page.
class PeriodTab {
public:
    // Builds the page's controls on the period's page of tabs (the first
    // tab is Work), in the window's content area, and connects them to
    // their handlers; receiver ends the connections when it goes.
    PeriodTab(Period period, QWidget* content, TabPanel* tabs, QObject* receiver);

    // The page's controls that hold a setting, with their keys.
    PreferencesBinding::Bindings Bindings() const;
    // The page's controls in the order Tab visits them.
    QList<QWidget*> FocusOrder() const;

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

    // The page's controls, one row each.
    enum class PageControl {
        cbMsg,
        stMsg,
        edMsg,
        cbColour,
        cw,
        cbSound,
        cbSpeak,
        edSound,
        btnPlay,
        Volume,
        stLevel,
        stVol,
        Count
    };

    // Handlers of the page's controls.
    void cbMsg_Action();
    void cbColour_Action();
    void cbSound_Action();
    void cbSpeak_Action();
    void edSound_Change();
    void btnPlay_Action();
    void Volume_ValueChanged();

private:
    template <class T> T* At(PageControl id) const;

    Period m_period;
    std::array<QWidget*, std::size_t(PageControl::Count)> m_controls{};
};
