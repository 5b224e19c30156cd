#pragma once

#include <QByteArray>
#include <QString>

// Files that are replaced whole and never left torn: the new contents go to
// a temporary file beside the old one ("<name>.saving-XXXXXX"), every write, the
// sync and the close are checked, and only then is it renamed over the old
// file. A failure at any step leaves the old file as it was, byte for byte,
// removes the temporary file and gives the system's reason.
namespace SafeFile {

// Replaces the file at path (the target, when path is a symbolic link) by
// data. The file keeps its permission bits; a new one gets the usual ones
// (0666 less the umask). On failure, reason (when given) receives the
// system's text for the error, such as "No space left on device".
bool Replace(const QString& path, const QByteArray& data, QString* reason = nullptr);

// Removes the file; a file that is not there counts as removed.
bool Remove(const QString& path, QString* reason = nullptr);

// Removes the temporary files that a Replace of path left when the program
// was killed half-way ("<name>.saving-XXXXXX", regular files
// only). Returns how many
// it removed. Call it only while no other copy of the program can be saving.
int RemoveLeftovers(const QString& path);

} // namespace SafeFile
