#pragma once

#include <QString>
#include <QStringList>

// The announcement sounds the program offers, by name.
namespace Sounds {

// The names in the order the preferences list them.
const QStringList& Names();
// The offered sound a stored name plays: empty text is the default sound, a
// name offered in other case is the offered one, any other name is empty
// (which plays no file).
QString Offered(const QString& stored);

} // namespace Sounds
