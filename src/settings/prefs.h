#pragma once

#include <QString>

// The settings file: one key=value line per setting in
// <config>/Orvanti/<executable name>.prefs. Nothing is cached: every read
// opens the file, every write rewrites it whole, atomically (a temporary
// file beside it, renamed into place), so a failure or a kill at any moment
// leaves the old file or the new one, never a torn one.
//
// A store that fails (a full disk, a read-only folder) leaves the file as it
// was; the values are then kept in memory, reads answer with them, and the
// next store that succeeds writes them too.
//
// Keys are read and stored through the key table (settings/prefkeys.h).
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

// Shows the notice for a store that failed for this reason; while the
// program quits, writes it to standard error instead (nobody is there to
// close a window).
void TellFailure(const QString& reason, bool quitting = false);

// Removes temporary files that a save killed half-way left beside the file.
int RemoveLeftovers();

} // namespace SupPrefs

using SupPrefs::PrefFileName;
