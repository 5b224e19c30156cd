#pragma once

#include <QByteArray>
#include <QString>

// Starting the program at login: the desktop's autostart entry
// $XDG_CONFIG_HOME/autostart/orvanti-dozel.desktop. Only that one file is
// ever written or removed.
namespace LoginItems {

// The entry's path (whether or not it exists).
QString AutostartFile();

// The program's path as one Exec argument: in double quotes with '"', '`',
// '$' and '\' escaped by a backslash, and '%' written as "%%".
QString QuoteExecArgument(const QString& argument);

// A value as a desktop entry string: backslash, line feed, tab and carriage
// return escaped.
QString EscapeString(const QString& value);

// The whole entry that starts the given program, its comment in English and
// in the language the program shows.
QByteArray EntryText(const QString& program);
// The same for a language given as Translation::Language() gives it.
QByteArray EntryText(const QString& program, const QString& language);

// Removes the entry; one that is not there counts as removed. On failure
// the entry stays as it was and reason receives the system's text.
bool Remove(QString* reason = nullptr);

// Writes the entry that starts the given program (the running one when
// empty), replacing any entry in one step: on failure the old entry stays
// as it was, byte for byte, and reason receives the system's text.
bool Add(const QString& program = QString(), QString* reason = nullptr);

// The notice for an entry that could not be changed for this reason.
QString FailureNotice(const QString& reason);

} // namespace LoginItems
