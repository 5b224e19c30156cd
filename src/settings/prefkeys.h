#pragma once

#include "settings/rowtable.h"

#include <QList>
#include <QString>

#include <array>
#include <span>
#include <string_view>
#include <utility>

// Every setting the program stores: its form, its first-run default and how
// readers check it. This table is the one reference for keys; the first run
// writes the defaults in its order, and the preferences window loads and
// saves by walking it.
enum class PrefForm { Flag, Number, Colour, Sound, Text, Index };

namespace PrefKeys {

// The keys, in the table's order.
enum class Key {
    FirstTime,
    ShowPrefsOnStart,
    AddToLogInItems,
    WorkMins,
    BreakMins,
    PostponeMins,
    PlayBreakSound,
    BreakCustom,
    BreakSpeak,
    BreakSound,
    BreakVolume,
    BreakMsg,
    BreakMsgHasColour,
    BreakMsgColour,
    PlayWorkSound,
    WorkCustom,
    WorkSpeak,
    WorkSound,
    WorkVolume,
    WorkMsg,
    WorkMsgHasColour,
    WorkMsgColour,
    Idle,
    IdleMins,
    IdleOption,
};

// The sound both sound settings start with, and what an empty one means.
inline constexpr const char* DefaultSound = "Tink";

} // namespace PrefKeys

struct PrefKey {
    PrefKeys::Key key;
    const char* name;
    PrefForm form;
    const char* firstRunDefault;
    // For numbers: the accepted range and what a reader uses outside it.
    int minimum = 0;
    int maximum = 0;
    int fallback = 0;
};

namespace PrefKeys {

using F = PrefForm;
using K = Key;

// clang-format off
inline constexpr std::array<PrefKey, 25> Table{{
    {K::FirstTime,         "FirstTime",         F::Flag,   "True"},
    {K::ShowPrefsOnStart,  "ShowPrefsOnStart",  F::Flag,   "True"},
    {K::AddToLogInItems,   "AddToLogInItems",   F::Flag,   "False"},
    {K::WorkMins,          "WorkMins",          F::Number, "60",  1, 600, 60},
    {K::BreakMins,         "BreakMins",         F::Number, "15",  1, 600, 15},
    {K::PostponeMins,      "PostponeMins",      F::Number, "5",   1, 60,  5},
    {K::PlayBreakSound,    "PlayBreakSound",    F::Flag,   "True"},
    {K::BreakCustom,       "BreakCustom",       F::Text,   ""},
    {K::BreakSpeak,        "BreakSpeak",        F::Flag,   "True"},
    {K::BreakSound,        "BreakSound",        F::Sound,  DefaultSound},
    {K::BreakVolume,       "BreakVolume",       F::Number, "50",  0, 100, 50},
    {K::BreakMsg,          "BreakMsg",          F::Flag,   "True"},
    {K::BreakMsgHasColour, "BreakMsgHasColour", F::Flag,   "False"},
    {K::BreakMsgColour,    "BreakMsgColour",    F::Colour, "#81EEFF"},
    {K::PlayWorkSound,     "PlayWorkSound",     F::Flag,   "True"},
    {K::WorkCustom,        "WorkCustom",        F::Text,   ""},
    {K::WorkSpeak,         "WorkSpeak",         F::Flag,   "True"},
    {K::WorkSound,         "WorkSound",         F::Sound,  DefaultSound},
    {K::WorkVolume,        "WorkVolume",        F::Number, "50",  0, 100, 50},
    {K::WorkMsg,           "WorkMsg",           F::Flag,   "True"},
    {K::WorkMsgHasColour,  "WorkMsgHasColour",  F::Flag,   "False"},
    {K::WorkMsgColour,     "WorkMsgColour",     F::Colour, "#32C23C"},
    {K::Idle,              "Idle",              F::Flag,   "False"},
    {K::IdleMins,          "IdleMins",          F::Number, "10",  1, 60,  10},
    {K::IdleOption,        "IdleOption",        F::Index,  "0"},
}};
// clang-format on

// Each row sits at its key's place, so a key finds its row directly.
static_assert(RowsInIdOrder(Table, &PrefKey::key, Key(int(Key::IdleOption) + 1)),
              "the key table's rows follow the order of Key");

constexpr const PrefKey& Row(Key key) {
    return Table[std::size_t(key)];
}

// A key named by its text, checked while compiling: a name that is not in
// the table does not compile.
struct KeyName {
    Key key;
    constexpr KeyName(Key k) : key(k) {}
    consteval KeyName(const char* name) : key(Lookup(name)) {}

private:
    static consteval Key Lookup(const char* name) {
        for (const PrefKey& row : Table) {
            if (std::string_view(row.name) == name)
                return row.key;
        }
        throw "not a settings key";
    }
};

std::span<const PrefKey> All();
// The key's text in the settings file.
QString Name(KeyName key);

// Writes every first-run default in table order, in one save: a kill or a
// failure leaves either no file (the next start is a first start again) or
// the whole table. On failure, reason receives the system's text.
bool WriteFirstRunDefaults(QString* reason = nullptr);

// A flag is set when its text equals "True" without regard to case.
bool IsSet(const QString& text);
QString FlagText(bool set);

// The leading decimal number of the text, turned into a whole number with
// its fraction dropped: " 7" reads 7, "60abc" 60, "12.9" 12, "1e3" 1000,
// "-5" -5; text that does not start with a number ("abc", "", "x1") reads
// as 0, and "0x10" reads its leading 0. A number beyond the range of int
// reads as that range's end, so it fails every key's range check instead of
// wrapping round into it.
int ToNumber(const QString& text);

// The stored text of a key (empty when missing).
QString Text(KeyName key);
// Stores the text under the key; returns whether it reached the file. A
// failure is told to the user in a notice (see SupPrefs) and the value stays
// in effect in memory.
bool Put(KeyName key, const QString& value);
// Stores several keys with one rewrite: all of them reach the file or none.
// On failure, reason receives the system's text; nothing is shown.
bool PutAll(const QList<std::pair<Key, QString>>& values, QString* reason = nullptr);

// Reads a flag key.
bool Flag(KeyName key);

// Reads a number key and applies the table's range check and fallback.
int Number(KeyName key);
// The same check and fallback applied to a text that is not stored yet.
int NumberFrom(KeyName key, const QString& text);

// A sound key as the sound lists show it: empty means DefaultSound.
QString SoundName(KeyName key);

} // namespace PrefKeys
