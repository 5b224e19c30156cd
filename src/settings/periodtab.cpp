#include "settings/periodtab.h"

#include "notices/services.h"
#include "widgets/controlbuilder.h"
#include "widgets/smartcolorwell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// The control of the page's period named by pattern ("cb%1Msg").
template <class T>
T* Named(const PeriodTab::Find& find, const char* pattern, const QString& period) {
    return qobject_cast<T*>(find(QString::fromLatin1(pattern).arg(period)));
}

} // namespace

PeriodTab::PeriodTab(const QString& period, PrefKeys::Key soundKey, PrefKeys::Key volumeKey,
                     const Find& find)
    : m_soundKey(soundKey), m_volumeKey(volumeKey),
      m_cbMsg(Named<QCheckBox>(find, "cb%1Msg", period)),
      m_stMsg(Named<QLabel>(find, "st%1Msg", period)),
      m_edMsg(Named<QLineEdit>(find, "ed%1Msg", period)),
      m_cbColour(Named<QCheckBox>(find, "cb%1Colour", period)),
      m_cw(Named<SmartColorWell>(find, "cw%1", period)),
      m_cbSound(Named<QCheckBox>(find, "cb%1Sound", period)),
      m_cbSpeak(Named<QCheckBox>(find, "cb%1Speak", period)),
      m_edSound(Named<QComboBox>(find, "ed%1Sound", period)),
      m_btnPlay(Named<QPushButton>(find, "btnPlay%1", period)),
      m_volume(Named<QSlider>(find, "%1Volume", period)),
      m_stLevel(Named<QLabel>(find, "st%1Level", period)),
      m_stVol(Named<QLabel>(find, "st%1Vol", period)) {}

void PeriodTab::Connect(QObject* receiver) {
    using K = ControlKind;
    const auto on = [this, receiver](QObject* control, K kind, void (PeriodTab::*handler)()) {
        ConnectControl(control, kind, receiver, [this, handler] { (this->*handler)(); });
    };
    on(m_cbMsg, K::CheckBox, &PeriodTab::cbMsg_Action);
    on(m_cbColour, K::CheckBox, &PeriodTab::cbColour_Action);
    on(m_cbSound, K::CheckBox, &PeriodTab::cbSound_Action);
    on(m_cbSpeak, K::CheckBox, &PeriodTab::cbSpeak_Action);
    on(m_edSound, K::PopupMenu, &PeriodTab::edSound_Change);
    on(m_btnPlay, K::PushButton, &PeriodTab::btnPlay_Action);
    on(m_volume, K::Slider, &PeriodTab::Volume_ValueChanged);
}

void PeriodTab::FillSounds(const QStringList& names) {
    m_edSound->clear();
    m_edSound->addItems(names);
}

void PeriodTab::ShowLevel() {
    m_stLevel->setText(QString::number(m_volume->value()));
}

// Status routines: the group's check box decides.

void PeriodTab::VolCtrlsStatus() {
    const bool on = m_cbSound->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_volume), static_cast<QWidget*>(m_btnPlay),
                             static_cast<QWidget*>(m_stVol), static_cast<QWidget*>(m_stLevel)})
        control->setVisible(on);
    m_edSound->setEnabled(on);
}

void PeriodTab::ColourCtrlsStatus() {
    const bool on = m_cbMsg->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_stMsg), static_cast<QWidget*>(m_edMsg),
                             static_cast<QWidget*>(m_cbSpeak), static_cast<QWidget*>(m_cbColour),
                             static_cast<QWidget*>(m_cw)})
        control->setEnabled(on);
}

// Handlers.

void PeriodTab::cbMsg_Action() {
    ColourCtrlsStatus();
}

void PeriodTab::cbColour_Action() {
    m_cw->setEnabled(m_cbColour->isChecked());
}

void PeriodTab::cbSound_Action() {
    VolCtrlsStatus();
}

void PeriodTab::cbSpeak_Action() {
    m_cw->setEnabled(m_cbColour->isChecked());
}

void PeriodTab::edSound_Change() {
    PrefKeys::Put(m_soundKey, m_edSound->currentText());
}

void PeriodTab::btnPlay_Action() {
    Notices::PlaySound(m_edSound->currentText(), m_volume->value());
}

void PeriodTab::Volume_ValueChanged() {
    const QString level = QString::number(m_volume->value());
    m_stLevel->setText(level);
    PrefKeys::Put(m_volumeKey, level);
}
