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

// The whole entry that starts the given program.
QByteArray EntryText(const QString& program);

// Removes the entry. Nothing is reported.
void Remove();

// Writes the entry that starts the given program (the running one when
// empty). Nothing is reported.
void Add(const QString& program = QString());

} // namespace LoginItems
