#pragma once

#include "widgets/coverage.h"

#include <QList>
#include <QPoint>
#include <QString>

// The lettering of the status icon's number ("59", "1h", "59s"): digits,
// and a unit letter a size smaller, placed as large as the icon's disc
// allows and drawn a character at a time.
namespace Lettering {

// The width of the icon's lines at a size: the disc's rim and the number's
// outline.
qreal LineWidth(int size);

// One character's lettering at a scale: its dark outline and its white
// face, around its pen. The outline is the face grown, far cheaper than
// filling a stroke of the character's outline.
struct Character {
    Coverage outline;
    Coverage face;
};

// A number's characters on an icon, each with the pen it stands at.
struct Placed {
    QList<Character> characters;
    QList<QPoint> pens;
};

// The number's characters placed on an icon of a size.
Placed Place(const QString& number, int size);

} // namespace Lettering
