#include "settings/preferencesbinding.h"

#include "widgets/smartcolorwell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <iterator>

namespace {

using PrefKeys::Key;

// The order a save stores the window's keys in: a key new to the file is
// added at its end in this order.
constexpr Key kSaveOrder[] = {
    Key::ShowPrefsOnStart, Key::WorkMins,       Key::BreakMins,
    Key::PostponeMins,     Key::PlayBreakSound, Key::BreakSound,
    Key::BreakVolume,      Key::BreakMsg,       Key::BreakMsgHasColour,
    Key::BreakMsgColour,   Key::PlayWorkSound,  Key::WorkSound,
    Key::WorkVolume,       Key::WorkMsg,        Key::WorkMsgHasColour,
    Key::WorkMsgColour,    Key::WorkCustom,     Key::BreakCustom,
    Key::WorkSpeak,        Key::BreakSpeak,     Key::Idle,
    Key::IdleMins,         Key::IdleOption,     Key::AddToLogInItems,
};

// A key's place in the save; a key the order leaves out comes last.
std::ptrdiff_t SavePlace(Key key) {
    return std::distance(std::begin(kSaveOrder),
                         std::find(std::begin(kSaveOrder), std::end(kSaveOrder), key));
}

// Fills a control from its key, as the window shows a stored value.
void LoadControl(QWidget* control, Key key) {
    const PrefKey& row = PrefKeys::Row(key);
    const QString stored = PrefKeys::Text(key);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(PrefKeys::IsSet(stored));
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        // A slider shows what the program runs with.
        slider->setValue(PrefKeys::NumberFrom(key, stored));
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        // Numbers too show the stored text unchanged.
        field->setText(stored);
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        if (row.form == PrefForm::Sound) {
            // An unknown name selects nothing.
            popup->setCurrentIndex(popup->findText(PrefKeys::SoundName(key), Qt::MatchFixedString));
        } else {
            // An index that names no entry shows the first one.
            const int index = PrefKeys::ToNumber(stored);
            popup->setCurrentIndex(index >= 0 && index < popup->count() ? index : 0);
        }
    } else if (auto* well = qobject_cast<SmartColorWell*>(control)) {
        well->setColorFromHexString(stored.isEmpty() ? QStringLiteral("#000000") : stored);
    }
}

// The text a control stores under its key.
QString SavedText(const QWidget* control, Key key) {
    const PrefKey& row = PrefKeys::Row(key);
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return PrefKeys::FlagText(box->isChecked());
    if (auto* slider = qobject_cast<const QSlider*>(control))
        return QString::number(slider->value());
    if (auto* field = qobject_cast<const QLineEdit*>(control)) {
        // A typed number is stored within the key's range.
        if (row.form == PrefForm::Number)
            return QString::number(PrefKeys::NumberFrom(key, field->text()));
        return field->text();
    }
    if (auto* popup = qobject_cast<const QComboBox*>(control))
        return row.form == PrefForm::Sound ? popup->currentText()
                                           : QString::number(popup->currentIndex());
    if (auto* well = qobject_cast<const SmartColorWell*>(control))
        return well->getColorAsHexString();
    return QString();
}

} // namespace

namespace PreferencesBinding {

void SetRanges(const Bindings& bindings) {
    for (const Bound& bound : bindings) {
        if (auto* slider = qobject_cast<QSlider*>(bound.control))
            slider->setRange(PrefKeys::Row(bound.key).minimum, PrefKeys::Row(bound.key).maximum);
    }
}

void Load(const Bindings& bindings) {
    for (const Bound& bound : bindings)
        LoadControl(bound.control, bound.key);
}

QList<std::pair<Key, QString>> Values(const Bindings& bindings) {
    Bindings ordered = bindings;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Bound& a, const Bound& b) {
        return SavePlace(a.key) < SavePlace(b.key);
    });
    QList<std::pair<Key, QString>> values;
    for (const Bound& bound : ordered)
        values.append({bound.key, SavedText(bound.control, bound.key)});
    return values;
}

} // namespace PreferencesBinding
