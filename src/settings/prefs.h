#pragma once

#include <QList>
#include <QString>
#include <utility>

// The settings file: one key=value line per setting in
// <config>/Orvanti/<executable name>.prefs. Nothing is cached: every read
// opens the file, every write rewrites it whole, atomically (a temporary
// file beside it, renamed into place), so a failure or a kill at any moment
// leaves the old file or the new one, never a torn one.
//
// A store that fails (a full disk, a read-only folder) leaves the file as it
// was; the values are then kept in memory, GetPref answers with them, and the
// next store that succeeds writes them too.
namespace SupPrefs {

// The executable's file name with ".EXE", ".exe" and ".Debug" removed, so a
// debug build shares the file of the normal one.
QString CleanExecutableName(QString name);

// The settings folder, <config>/Orvanti, created when it is missing.
QString PrefFolder();

// The file's path, whether or not it exists (the folder is not created).
QString FilePath();

// The file's full path when it exists, else empty text.
QString PrefFileName();

// The value stored for key (matched without regard to case; the first
// matching line counts), or empty text.
QString GetPref(const QString& key);

// Stores value under key: the first matching line keeps its place and its
// key's letter case, a new key goes at the end. A failure is told to the user
// in a notice, once until a store succeeds again; the caller goes on either
// way. Returns whether the value reached the file.
bool PutPref(const QString& key, const QString& value);

// Stores several keys with one rewrite: all of them reach the file or none.
// On failure, reason receives the system's text (say "No space left on
// device"); nothing is shown, the caller tells the user (TellFailure).
bool PutPrefs(const QList<std::pair<QString, QString>>& pairs, QString* reason = nullptr);

// The notice for a store that failed for this reason.
QString FailureNotice(const QString& reason);
// Shows that notice; while the program quits, writes it to standard error
// instead (nobody is there to close a window).
void TellFailure(const QString& reason, bool quitting = false);

// Whether values wait in memory for a store that succeeds.
bool HasUnsaved();
// Drops them (a test's fresh start).
void ForgetUnsaved();

// Removes temporary files that a save killed half-way left beside the file.
int RemoveLeftovers();

} // namespace SupPrefs

using SupPrefs::GetPref;
using SupPrefs::PrefFileName;
using SupPrefs::PutPref;
