#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The settings file's text, without the disk: finding a key's value and
// storing values into the text. Lines are split at "\n"; the carriage
// returns before it belong to the line's ending, so a file written elsewhere
// with "\r\n" reads the same. A store changes only the first line of each
// key it stores (or adds a line at the end); every other line is kept byte
// for byte, its ending included.
namespace PrefsText {

using Pair = std::pair<QString, QString>;

// One line: its text and its ending ("\n", "\r\n", ...; empty or only
// carriage returns for a last line without "\n").
struct Line {
    QByteArray text;
    QByteArray ending;
};

QList<Line> Split(const QByteArray& file);

// Whether the line belongs to the key: the text before its first "=" equals
// the key without regard to case. A line without "=" belongs to no key.
bool Matches(const QByteArray& lineText, const QByteArray& key);

// The value of the first line of the key (everything after its first "="),
// or nothing when no line has the key.
std::optional<QString> Find(QByteArrayView file, const QString& key);

// A value as it is written: a line break or carriage return inside it
// would end the line, so each becomes a space.
QByteArray Clean(const QString& value);

// The file with each pair stored in turn. A line whose value already reads
// as the pair's value is left as it is (so a value read from the file and
// stored again never changes it); any other value is written Clean. Takes
// one pass over the file, however long it is.
QByteArray Store(const QByteArray& file, const QList<Pair>& pairs);

} // namespace PrefsText
