#include "settings/prefkeys.h"

#include "settings/prefs.h"

#include <array>
#include <cstring>

namespace PrefKeys {

namespace {

using F = PrefForm;

// clang-format off
constexpr std::array<PrefKey, 25> kKeys{{
    {"FirstTime",         F::Flag,   "True"},
    {"ShowPrefsOnStart",  F::Flag,   "True"},
    {"AddToLogInItems",   F::Flag,   "False"},
    {"WorkMins",          F::Number, "60",  1, 600, 60},
    {"BreakMins",         F::Number, "15",  1, 600, 15},
    {"PostponeMins",      F::Number, "5",   1, 60,  5},
    {"PlayBreakSound",    F::Flag,   "True"},
    {"BreakCustom",       F::Text,   ""},
    {"BreakSpeak",        F::Flag,   "True"},
    {"BreakSound",        F::Sound,  "Tink"},
    {"BreakVolume",       F::Number, "50",  0, 100, 50},
    {"BreakMsg",          F::Flag,   "True"},
    {"BreakMsgHasColour", F::Flag,   "False"},
    {"BreakMsgColour",    F::Colour, "#81EEFF"},
    {"PlayWorkSound",     F::Flag,   "True"},
    {"WorkCustom",        F::Text,   ""},
    {"WorkSpeak",         F::Flag,   "True"},
    {"WorkSound",         F::Sound,  "Tink"},
    {"WorkVolume",        F::Number, "50",  0, 100, 50},
    {"WorkMsg",           F::Flag,   "True"},
    {"WorkMsgHasColour",  F::Flag,   "False"},
    {"WorkMsgColour",     F::Colour, "#32C23C"},
    {"Idle",              F::Flag,   "False"},
    {"IdleMins",          F::Number, "10",  1, 60,  10},
    {"IdleOption",        F::Index,  "0"},
}};
// clang-format on

} // namespace

std::span<const PrefKey> All() {
    return kKeys;
}

const PrefKey& Find(const char* name) {
    for (const PrefKey& key : kKeys) {
        if (std::strcmp(key.name, name) == 0)
            return key;
    }
    Q_UNREACHABLE();
}

bool WriteFirstRunDefaults(QString* reason) {
    QList<std::pair<QString, QString>> defaults;
    for (const PrefKey& key : kKeys)
        defaults.append({QLatin1String(key.name), QLatin1String(key.firstRunDefault)});
    return SupPrefs::PutPrefs(defaults, reason);
}

bool IsSet(const QString& text) {
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString FlagText(bool set) {
    return set ? QStringLiteral("True") : QStringLiteral("False");
}

int ToNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool Flag(const char* name) {
    return IsSet(GetPref(QLatin1String(name)));
}

int Number(const char* name) {
    return NumberFrom(name, GetPref(QLatin1String(name)));
}

int NumberFrom(const char* name, const QString& text) {
    const PrefKey& key = Find(name);
    const int value = ToNumber(text);
    return (value < key.minimum || value > key.maximum) ? key.fallback : value;
}

} // namespace PrefKeys
