#include "settings/preferencesbinding.h"

#include "settings/prefkeys.h"
#include "widgets/smartcolorwell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

using PrefKeys::Key;

// How a slider shows a stored number outside the key's range: at its
// closest end, or at the key's fallback.
enum class OutOfRange { ClosestEnd, Fallback };

// Which control holds which setting, in the order a save stores them.
struct Binding {
    Key key;
    const char* control;
    OutOfRange outOfRange = OutOfRange::ClosestEnd;
};

// clang-format off
constexpr Binding kBindings[] = {
    {Key::ShowPrefsOnStart,  "cbShowPrefsOnStart"},
    {Key::WorkMins,          "slWork",     OutOfRange::Fallback},
    {Key::BreakMins,         "slBreak",    OutOfRange::Fallback},
    {Key::PostponeMins,      "slPostpone", OutOfRange::Fallback},
    {Key::PlayBreakSound,    "cbBreakSound"},
    {Key::BreakSound,        "edBreakSound"},
    {Key::BreakVolume,       "BreakVolume", OutOfRange::Fallback},
    {Key::BreakMsg,          "cbBreakMsg"},
    {Key::BreakMsgHasColour, "cbBreakColour"},
    {Key::BreakMsgColour,    "cwBreak"},
    {Key::PlayWorkSound,     "cbWorkSound"},
    {Key::WorkSound,         "edWorkSound"},
    {Key::WorkVolume,        "WorkVolume", OutOfRange::Fallback},
    {Key::WorkMsg,           "cbWorkMsg"},
    {Key::WorkMsgHasColour,  "cbWorkColour"},
    {Key::WorkMsgColour,     "cwWork"},
    {Key::WorkCustom,        "edWorkMsg"},
    {Key::BreakCustom,       "edBreakMsg"},
    {Key::WorkSpeak,         "cbWorkSpeak"},
    {Key::BreakSpeak,        "cbBreakSpeak"},
    {Key::Idle,              "cbIdle"},
    {Key::IdleMins,          "edIdleMins"},
    {Key::IdleOption,        "edIdleOption"},
    {Key::AddToLogInItems,   "cbAddToLogInItems"},
};
// clang-format on

// Fills a control from its key, as the window shows a stored value.
void LoadControl(QObject* control, const Binding& binding) {
    const PrefKey& row = PrefKeys::Row(binding.key);
    const QString stored = PrefKeys::Text(binding.key);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(PrefKeys::IsSet(stored));
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        // A slider holds only values within its range.
        slider->setValue(binding.outOfRange == OutOfRange::Fallback
                             ? PrefKeys::NumberFrom(binding.key, stored)
                             : PrefKeys::ToNumber(stored));
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        // Numbers too show the stored text unchanged.
        field->setText(stored);
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        if (row.form == PrefForm::Sound) {
            // An unknown name selects nothing.
            popup->setCurrentIndex(
                popup->findText(PrefKeys::SoundName(binding.key), Qt::MatchFixedString));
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
QString SavedText(const QObject* control, const Binding& binding) {
    const PrefKey& row = PrefKeys::Row(binding.key);
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return PrefKeys::FlagText(box->isChecked());
    if (auto* slider = qobject_cast<const QSlider*>(control))
        return QString::number(slider->value());
    if (auto* field = qobject_cast<const QLineEdit*>(control)) {
        // A typed number is stored within the key's range.
        if (row.form == PrefForm::Number)
            return QString::number(PrefKeys::NumberFrom(binding.key, field->text()));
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

void SetRanges(const Find& find) {
    for (const Binding& binding : kBindings) {
        if (auto* slider = qobject_cast<QSlider*>(find(QLatin1String(binding.control)))) {
            slider->setMinimum(PrefKeys::Row(binding.key).minimum);
            slider->setMaximum(PrefKeys::Row(binding.key).maximum);
        }
    }
}

void Load(const Find& find) {
    for (const Binding& binding : kBindings)
        LoadControl(find(QLatin1String(binding.control)), binding);
}

QList<std::pair<QString, QString>> Values(const Find& find) {
    QList<std::pair<QString, QString>> values;
    for (const Binding& binding : kBindings)
        values.append({PrefKeys::Name(binding.key),
                       SavedText(find(QLatin1String(binding.control)), binding)});
    return values;
}

} // namespace PreferencesBinding
