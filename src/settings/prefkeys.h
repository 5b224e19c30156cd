#pragma once

#include <QString>
#include <span>

// Every setting the program stores: its form, its first-run default and how
// readers check it. This table is the one reference for keys; the first run
// writes the defaults in its order.
enum class PrefForm { Flag, Number, Colour, Sound, Text, Index };

struct PrefKey {
    const char* name;
    PrefForm form;
    const char* firstRunDefault;
    // For numbers: the accepted range and what a reader uses outside it.
    int minimum = 0;
    int maximum = 0;
    int fallback = 0;
};

namespace PrefKeys {

std::span<const PrefKey> All();
const PrefKey& Find(const char* name); // the key must be in the table

// Writes every first-run default in table order, in one save: a kill or a
// failure leaves either no file (the next start is a first start again) or
// the whole table. On failure, reason receives the system's text.
bool WriteFirstRunDefaults(QString* reason = nullptr);

// A flag is set when its text equals "True" without regard to case.
bool IsSet(const QString& text);
QString FlagText(bool set);

// Decimal text as a whole number; anything that is not a number reads as 0.
int ToNumber(const QString& text);

// Reads a flag key.
bool Flag(const char* name);

// Reads a number key and applies the table's range check and fallback.
int Number(const char* name);
// The same check and fallback applied to a text that is not stored yet.
int NumberFrom(const char* name, const QString& text);

} // namespace PrefKeys
