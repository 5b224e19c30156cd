#pragma once

#include <QString>

// The settings file: one key=value line per setting in
// <config>/Orvanti/<executable name>.prefs. Nothing is cached: every read
// opens the file, every write rewrites it whole (atomically).
namespace SupPrefs {

// The executable's file name with ".EXE", ".exe" and ".Debug" removed, so a
// debug build shares the file of the normal one.
QString CleanExecutableName(QString name);

// The settings folder, <config>/Orvanti, created when it is missing.
QString PrefFolder();

// The file's full path when it exists, else empty text.
QString PrefFileName();

// The value stored for key (matched without regard to case; the first
// matching line counts), or empty text.
QString GetPref(const QString& key);

// Stores value under key: the first matching line keeps its place and its
// key's letter case, a new key goes at the end. Failures are silent.
void PutPref(const QString& key, const QString& value);

} // namespace SupPrefs

using SupPrefs::GetPref;
using SupPrefs::PrefFileName;
using SupPrefs::PutPref;
