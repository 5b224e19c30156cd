#include "widgets/lettering.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Lettering {

namespace {

// The number's lettering is drawn a character at a time and kept: a refresh
// composes the characters it needs onto the disc, and only a character not
// seen before at its scale and size is drawn from its outline. The
// characters' places come from the text with zeros for digits (all digits
// are as wide), so "58" and "59" are laid out alike and differ only in the
// second digit.

const QFont& NumberFont(bool unit) {
    static const QFont digits = [] {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStretch(QFont::Condensed);
        font.setWeight(QFont::Bold);
        font.setPixelSize(100);
        // The outlines are scaled to the icon's size: hinting them for 100
        // pixels would only cost time.
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }();
    // The unit letter (h or s) a size smaller, on the digits' baseline.
    static const QFont letter = [] {
        QFont font = digits;
        font.setPixelSize(66);
        return font;
    }();
    return unit ? letter : digits;
}

// A time with its digits made zeros: the shape its lettering takes.
QString ShapeOf(const QString& time) {
    QString zeros = time;
    for (QChar& c : zeros) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    return zeros;
}

// Where each character of a shape stands, at the fonts' 100 pixels, and
// the box the shape fills.
struct ShapeLayout {
    QList<qreal> pen;
    QRectF bounds;
};

// A character's outline at the fonts' 100 pixels, its pen at the origin:
// read from the font once (a dozen in all).
const QPainterPath& CharacterOutline(bool unit, QChar c) {
    static QHash<QString, QPainterPath> outlines;
    const QString key = QString(c) + (unit ? QLatin1Char('u') : QLatin1Char('d'));
    auto outline = outlines.constFind(key);
    if (outline == outlines.constEnd()) {
        QPainterPath path;
        path.addText(0, 0, NumberFont(unit), QString(c));
        outline = outlines.insert(key, path);
    }
    return *outline;
}

QPainterPath CharacterPath(const QString& shape, const ShapeLayout& layout, qsizetype i, QChar c) {
    return CharacterOutline(!shape.at(i).isDigit(), c).translated(layout.pen.at(i), 0);
}

const ShapeLayout& LayoutOf(const QString& shape) {
    static QHash<QString, ShapeLayout> laidOut;
    const auto known = laidOut.constFind(shape);
    if (known != laidOut.constEnd())
        return *known;
    ShapeLayout layout;
    const qreal advance = QFontMetricsF(NumberFont(false)).horizontalAdvance(QLatin1Char('0'));
    QRectF digits;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        if (shape.at(i).isDigit()) {
            layout.pen.append(i * advance);
            digits |= CharacterPath(shape, layout, i, shape.at(i)).boundingRect();
        } else {
            layout.pen.append(digits.right() + 4);
        }
        layout.bounds |= CharacterPath(shape, layout, i, shape.at(i)).boundingRect();
    }
    return *laidOut.insert(shape, layout);
}

// How a shape is placed on an icon of a size: as large as the disc allows,
// the digits a whole number of pixels high and on the pixel grid, so that
// they stay crisp at 16 pixels. The corners of a wide number that reach
// past the disc are cut at its edge.
QTransform PlaceOf(const QString& shape, int size) {
    const QRectF bounds = LayoutOf(shape).bounds;
    const qreal height = std::round(size * (shape.size() > 2 ? 0.5 : 0.62));
    const qreal scale = std::min(height / bounds.height(), size * 0.9 / bounds.width());
    const QSizeF drawn = bounds.size() * scale;
    const QPointF topLeft(std::round((size - drawn.width()) / 2),
                          std::round((size - drawn.height()) / 2));
    QTransform place;
    place.translate(topLeft.x(), topLeft.y());
    place.scale(scale, scale);
    place.translate(-bounds.left(), -bounds.top());
    return place;
}

// The letterings of one kind of character (digits, or a unit letter) at
// one scale and size, and with one fraction of a pixel in the baseline:
// each drawn once and kept. Pens stand on whole pixels across, so that one
// drawing of a character serves at each of its places ("58" and "85" share
// both).
struct LetteringSet {
    int size = 0;
    bool unit = false;
    qreal scale = 1;
    qreal baseline = 0;
    QHash<QChar, Character> drawn;
};

// A shape's characters on an icon of a size: each one's pen, and the set
// its letterings come from.
struct ShapeAt {
    QList<QPoint> pens;
    QList<LetteringSet*> sets;
};

const ShapeAt& ShapeAtSize(const QString& shape, int size) {
    static QHash<QPair<QString, int>, ShapeAt> placed;
    static std::vector<std::unique_ptr<LetteringSet>> sets;
    const auto key = qMakePair(shape, size);
    const auto known = placed.constFind(key);
    if (known != placed.constEnd())
        return *known;
    const QTransform place = PlaceOf(shape, size);
    ShapeAt at;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QPointF pen = place.map(QPointF(LayoutOf(shape).pen.at(i), 0));
        const QPoint whole(int(std::round(pen.x())), int(std::floor(pen.y())));
        const bool unit = !shape.at(i).isDigit();
        const qreal baseline = pen.y() - whole.y();
        const auto same = std::find_if(sets.begin(), sets.end(), [&](const auto& set) {
            return set->size == size && set->unit == unit && set->scale == place.m11() &&
                   set->baseline == baseline;
        });
        LetteringSet* set = same == sets.end() ? nullptr : same->get();
        if (!set) {
            sets.push_back(std::make_unique<LetteringSet>());
            set = sets.back().get();
            *set = {size, unit, place.m11(), baseline, {}};
        }
        at.pens.append(whole);
        at.sets.append(set);
    }
    return *placed.insert(key, at);
}

const Character& LetteringOf(LetteringSet& set, QChar c) {
    const auto known = set.drawn.constFind(c);
    if (known != set.drawn.constEnd())
        return *known;
    // A set's first character brings all ten digits: the next minutes
    // then only lay out characters drawn before, and each scale costs its
    // drawing once in the program's life.
    QString characters(c);
    if (!set.unit && set.drawn.isEmpty() && c.isDigit())
        characters = QStringLiteral("0123456789");
    QTransform scaled;
    scaled.translate(0, set.baseline);
    scaled.scale(set.scale, set.scale);
    const QRect around(-set.size, -set.size, 3 * set.size, 3 * set.size);
    for (const QChar character : std::as_const(characters)) {
        const Coverage face =
            Coverage::Of(scaled.map(CharacterOutline(set.unit, character)), around);
        set.drawn.insert(character, {face.Grown(LineWidth(set.size)), face});
    }
    return *set.drawn.constFind(c);
}

} // namespace

qreal LineWidth(int size) {
    return std::max(1.0, size / 16.0);
}

Placed Place(const QString& number, int size) {
    const ShapeAt& shape = ShapeAtSize(ShapeOf(number), size);
    Placed placed;
    for (qsizetype i = 0; i < number.size(); ++i)
        placed.characters.append(LetteringOf(*shape.sets.at(i), number.at(i)));
    placed.pens = shape.pens;
    return placed;
}

} // namespace Lettering
