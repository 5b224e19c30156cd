#pragma once

#include <QList>
#include <QString>
#include <utility>

// The settings file by key name: the store below the key table. The program
// reads and stores its keys through PrefKeys, which checks every name
// against the table; only the table and the store's own checks name keys
// by text here.
namespace SupPrefs {

// The value stored for key (matched without regard to case; the first
// matching line counts), or empty text.
QString GetPref(const QString& key);

// Stores value under key: the first matching line keeps its place and its
// key's letter case, a new key goes at the end. A failure is told to the user
// in a notice, once until a store succeeds again (a notice whose failure a
// later store healed before it showed is dropped); the caller goes on either
// way. Returns whether the value reached the file.
bool PutPref(const QString& key, const QString& value);

// Stores several keys with one rewrite: all of them reach the file or none.
// On failure, reason receives the system's text (say "No space left on
// device"); nothing is shown, the caller tells the user (TellFailure).
bool PutPrefs(const QList<std::pair<QString, QString>>& pairs, QString* reason = nullptr);

} // namespace SupPrefs
