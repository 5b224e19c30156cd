#include "app/title.h"
#include "app/cyclemodes.h"
#include "desktop/resources.h"
#include "desktop/translation.h"
#include "settings/minutes.h"
#include "tray/statusitem.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Title {

namespace {

//: The status title while a work period runs. %1 is the time left: "59m",
//: "1h 30m", "2h" or, in the last minute, "45s". The panel has little room.
//: The number on the icon does not come from this text: any wording is safe.
constexpr const char* kWorkTitle = QT_TRANSLATE_NOOP("OrvantiDozel", "Work %1");
//: The status title during a break. %1 is the time left: "15m", "1h 30m" or,
//: in the last minute, "45s". The panel has little room.
constexpr const char* kBreakTitle = QT_TRANSLATE_NOOP("OrvantiDozel", "Break %1");
//: The seconds left in the last minute of a period, in the status title
//: ("Work 45s"). Keep it short: the panel has little room.
constexpr const char* kSecondsLeft = QT_TRANSLATE_NOOP("OrvantiDozel", "%1s");

// The minutes left, rounded up, once more than the last minute is left.
int MinutesLeft(int secondsLeft) {
    return (secondsLeft + 59) / 60;
}

} // namespace

QString MenuTitle(const CycleState& state) {
    if (!state.running)
        return Tr("Paused");
    const QString left = state.secondsLeft <= 59
                             ? Tr(kSecondsLeft).arg(state.secondsLeft)
                             : Minutes::MinsToHM(MinutesLeft(state.secondsLeft));
    return Tr(state.mode == CycleModes::ModeWork ? kWorkTitle : kBreakTitle).arg(left);
}

QString LabelGuide() {
    // Each mode's title at the widest its time is written (hours and
    // minutes, the most whole hours, minutes, seconds), and the paused one.
    // Ties go to the first: the break's hours and minutes.
    QStringList titles;
    for (const int mode : {CycleModes::ModeBreak, CycleModes::ModeWork}) {
        for (const int left : {9 * 3600 + 59 * 60, 10 * 3600, 59 * 60, 59})
            titles << MenuTitle({mode, true, left});
    }
    titles << MenuTitle({});
    const QFontMetrics metrics(QGuiApplication::font());
    return *std::max_element(titles.cbegin(), titles.cend(),
                             [&](const QString& a, const QString& b) {
                                 return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
                             });
}

CycleState Shown(const CycleState& state) {
    if (!state.running)
        return {-1, false, 0};
    const int mode =
        state.mode == CycleModes::ModeWork ? CycleModes::ModeWork : CycleModes::ModeBreak;
    const int left = state.secondsLeft;
    return {mode, true, left <= 59 ? left : MinutesLeft(left) * 60};
}

QString IconTime(const CycleState& state) {
    // The number is a picture of a few pixels, not text to read: its digits
    // and its h and s marks are the same in every language, and no
    // translation of the title can change them.
    if (!state.running || state.secondsLeft < 0)
        return {};
    if (state.secondsLeft <= 59)
        return QString::number(state.secondsLeft) + QLatin1Char('s');
    const int minutes = MinutesLeft(state.secondsLeft);
    if (minutes < 60)
        return QString::number(minutes);
    return QString::number(minutes / 60) + QLatin1Char('h');
}

QImage DiscIcon(const QImage& picture, int size) {
    // The picture clipped to a disc `size` pixels across, transparent around
    // it: the mask is white with a black disc, black opaque and white clear.
    QImage mask(size, size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(0, 0, size, size);
    }
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    if (!picture.isNull()) {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, size, size), picture);
    }
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        const auto* clip = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            if (qRed(clip[x]) > 127)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return icon;
}

namespace {

QImage PictureFor(bool running, int mode) {
    return !running                       ? Pictures::NSIconS()
           : mode == CycleModes::ModeWork ? Pictures::NSIconW()
                                          : Pictures::NSIconB();
}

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

// The disc's rim, and the number's outline, at a size.
qreal Rim(int size) {
    return std::max(1.0, size / 16.0);
}
qreal Outline(int size) {
    return std::max(1.0, size / 16.0);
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

// How much of each pixel a path covers, in a box: on the icon, or around a
// character's pen.
struct Coverage {
    QImage alpha; // Format_Alpha8
    QPoint at;
};

Coverage Rasterise(const QPainterPath& path, const QRect& within) {
    Coverage coverage;
    const QRect box = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & within;
    coverage.at = box.topLeft();
    coverage.alpha = QImage(box.size().expandedTo(QSize(1, 1)), QImage::Format_Alpha8);
    coverage.alpha.fill(0);
    QPainter painter(&coverage.alpha);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    // Filled four rows at a time: Qt 6.4's raster engine hands a fill of 96
    // spans or more to its pool of threads, which wake again to expire, and
    // the number must cost the program no wake of its own.
    for (int row = 0; row < box.height(); row += 4) {
        painter.setClipRect(box.left(), box.top() + row, box.width(), 4);
        painter.fillPath(path, Qt::black);
    }
    return coverage;
}

// A coverage grown by a radius in every direction: what a round pen of that
// radius covers when it follows the shape's edge outside it. Its own edge is
// as smooth as the shape's.
Coverage Grown(const Coverage& shape, qreal radius) {
    const int reach = int(std::ceil(radius));
    Coverage grown;
    const QRect box = QRect(shape.at, shape.alpha.size()).adjusted(-reach, -reach, reach, reach);
    grown.at = box.topLeft();
    grown.alpha = QImage(box.size(), QImage::Format_Alpha8);
    grown.alpha.fill(0);
    const int width = shape.alpha.width();
    const int height = shape.alpha.height();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int weight =
                int(std::clamp(radius + 1 - std::hypot(qreal(dx), qreal(dy)), 0.0, 1.0) * 255);
            if (weight == 0)
                continue;
            for (int y = 0; y < height; ++y) {
                const uchar* from = shape.alpha.constScanLine(y);
                uchar* line = grown.alpha.scanLine(reach + y + dy) + reach + dx;
                for (int x = 0; x < width; ++x)
                    line[x] = std::max<int>(line[x], from[x] * weight / 255);
            }
        }
    }
    return grown;
}

// One character's lettering at a scale: its dark outline and its white
// face, around its pen. The outline is the face grown, far cheaper than
// filling a stroke of the character's outline.
struct Lettering {
    Coverage outline;
    Coverage face;
};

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
    QHash<QChar, Lettering> drawn;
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

const Lettering& LetteringOf(LetteringSet& set, QChar c) {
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
        const Coverage face = Rasterise(scaled.map(CharacterOutline(set.unit, character)), around);
        set.drawn.insert(character, {Grown(face, Outline(set.size)), face});
    }
    return *set.drawn.constFind(c);
}

// Adds a coverage, moved by an offset, to a layer, where the two overlap
// taking the larger; what falls outside the layer is cut.
void Merge(QImage& layer, const Coverage& coverage, QPoint offset) {
    const QRect box =
        QRect(coverage.at + offset, coverage.alpha.size()) & QRect(QPoint(0, 0), layer.size());
    const QPoint from = box.topLeft() - coverage.at - offset;
    for (int y = 0; y < box.height(); ++y) {
        uchar* to = layer.scanLine(box.top() + y) + box.left();
        const uchar* line = coverage.alpha.constScanLine(from.y() + y) + from.x();
        for (int x = 0; x < box.width(); ++x)
            to[x] = std::max(to[x], line[x]);
    }
}

// A premultiplied pixel of the disc with an opaque colour laid over it at
// this alpha, within the disc: the colour takes the pixel's own alpha, so
// nothing is drawn beyond the disc's edge and the edge stays as it was.
QRgb Atop(QRgb below, QRgb colour, int alpha) {
    const int keep = 255 - alpha;
    const int disc = qAlpha(below);
    const auto mix = [&](int lit, int channel) {
        return (lit * alpha * disc / 255 + channel * keep + 127) / 255;
    };
    return qRgba(mix(qRed(colour), qRed(below)), mix(qGreen(colour), qGreen(below)),
                 mix(qBlue(colour), qBlue(below)), disc);
}

// A pixel of the disc with the number laid over it: the outline's black at
// two thirds of `dark`, then the face's white at `white`. The same as Atop
// with black and then with white, in the few operations a refresh can
// afford for each of the number's pixels.
QRgb Lettered(QRgb below, int dark, int white) {
    const int disc = qAlpha(below);
    if (white == 255)
        return qRgba(disc, disc, disc, disc);
    const int keepDark = 255 - dark * 170 / 255;
    const int keepWhite = 255 - white;
    const auto mix = [&](int channel) {
        return (white * disc + (channel * keepDark + 127) / 255 * keepWhite + 127) / 255;
    };
    return qRgba(mix(qRed(below)), mix(qGreen(below)), mix(qBlue(below)), disc);
}

// The picture's disc at a size with its sign covered, ready for a number:
// the disc's own colour, a shade darker so white reads on it, covers all but
// its rim. Made once per picture and size.
QImage NumberDisc(const QImage& picture, int size) {
    static QHash<QPair<qint64, int>, QImage> made;
    const auto key = qMakePair(picture.cacheKey(), size);
    const auto known = made.constFind(key);
    if (known != made.constEnd())
        return *known;
    QColor disc(Qt::gray);
    if (!picture.isNull())
        disc = QColor(picture.pixel(picture.width() / 6, picture.height() / 2));
    QImage icon = DiscIcon(picture, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainterPath cover;
    cover.addEllipse(QRectF(Rim(size), Rim(size), size - 2 * Rim(size), size - 2 * Rim(size)));
    const Coverage covered = Rasterise(cover, QRect(0, 0, size, size));
    const QRgb shade = disc.darker(115).rgb();
    for (int y = 0; y < covered.alpha.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(covered.at.y() + y)) + covered.at.x();
        const uchar* alpha = covered.alpha.constScanLine(y);
        for (int x = 0; x < covered.alpha.width(); ++x)
            line[x] = Atop(line[x], shade, alpha[x]);
    }
    if (!picture.isNull())
        made.insert(key, icon);
    return icon;
}

} // namespace

QImage TimeIcon(const QImage& picture, const QString& time, int size) {
    if (time.isEmpty())
        return DiscIcon(picture, size);
    // White digits with a dark outline, which read on either colour and on
    // light and dark panels alike. Every outline goes under every face, so
    // that no character's outline cuts into its neighbour.
    QImage icon = NumberDisc(picture, size);
    const ShapeAt& shape = ShapeAtSize(ShapeOf(time), size);
    QList<Lettering> letterings;
    QRect box;
    for (qsizetype i = 0; i < time.size(); ++i) {
        letterings.append(LetteringOf(*shape.sets.at(i), time.at(i)));
        const Coverage& outline = letterings.back().outline;
        box |= QRect(outline.at + shape.pens.at(i), outline.alpha.size());
    }
    // The layers cover the number's box on the icon, not the whole icon.
    box &= icon.rect();
    if (box.isEmpty())
        return icon;
    QImage outline(box.size(), QImage::Format_Alpha8);
    QImage face(box.size(), QImage::Format_Alpha8);
    outline.fill(0);
    face.fill(0);
    for (qsizetype i = 0; i < letterings.size(); ++i) {
        Merge(outline, letterings.at(i).outline, shape.pens.at(i) - box.topLeft());
        Merge(face, letterings.at(i).face, shape.pens.at(i) - box.topLeft());
    }
    for (int y = 0; y < box.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(box.top() + y)) + box.left();
        const uchar* dark = outline.constScanLine(y);
        const uchar* white = face.constScanLine(y);
        for (int x = 0; x < box.width(); ++x) {
            if (dark[x] || white[x])
                line[x] = Lettered(line[x], dark[x], white[x]);
        }
    }
    return icon;
}

namespace {

// An icon that hands out the pixmaps it was made of. QIcon's own engine
// keeps every pixmap it hands out in the application's pixmap cache, and
// with a new icon each minute (each second in the last one) that cache
// fills to its limit with icons no one shows any more.
class DrawnSizes : public QIconEngine {
public:
    explicit DrawnSizes(QList<QPixmap> pixmaps) : m_pixmaps(std::move(pixmaps)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return Fitting(size); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = Fitting(size * scale);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, Fitting(rect.size() * scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Every size is drawn or scaled square.
        const int side = m_pixmaps.isEmpty() ? 0 : std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const QPixmap& pixmap : std::as_const(m_pixmaps))
            sizes.append(pixmap.size());
        return sizes;
    }

    bool isNull() override { return m_pixmaps.isEmpty(); }
    QString key() const override { return QStringLiteral("DrawnSizes"); }
    QIconEngine* clone() const override { return new DrawnSizes(m_pixmaps); }

private:
    // The pixmap drawn at that size, else the next larger one scaled down,
    // else the largest scaled up: the pixmaps come smallest first.
    QPixmap Fitting(const QSize& size) const {
        if (m_pixmaps.isEmpty() || size.isEmpty())
            return QPixmap();
        QPixmap best = m_pixmaps.last();
        for (const QPixmap& pixmap : m_pixmaps) {
            if (pixmap.width() >= size.width() && pixmap.height() >= size.height()) {
                best = pixmap;
                break;
            }
        }
        if (best.size() == size)
            return best;
        return best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QPixmap> m_pixmaps;
};

} // namespace

QIcon IconFor(const CycleState& state, bool withTime) {
    return IconFor(state.running, state.mode, withTime ? IconTime(state) : QString());
}

QIcon IconFor(bool running, int mode, const QString& time) {
    const QImage picture = PictureFor(running, mode);
    const QString shown = running ? time : QString();
    // The same picture and time always give the same icon, and the title is
    // refreshed often: keep the icons made so far for the pictures alone,
    // and the last one with a time.
    static QHash<qint64, QIcon> made;
    static QPair<QPair<qint64, QString>, QIcon> lastTimed;
    const auto key = qMakePair(picture.cacheKey(), shown);
    if (shown.isEmpty()) {
        const auto known = made.constFind(picture.cacheKey());
        if (known != made.constEnd())
            return *known;
    } else if (lastTimed.first == key && !lastTimed.second.isNull()) {
        return lastTimed.second;
    }

    // The 16-pixel disc, and the same disc drawn for denser screens and
    // larger panels, each clipped and lettered at its own size.
    QList<QPixmap> pixmaps;
    for (const int size : kStatusIconSizes) {
        // The plain icon is also drawn at twice the panel's 22 pixels, for
        // panels that read it from a file at a 2x scale; it is drawn once.
        if (shown.isEmpty() && size == 2 * 24)
            pixmaps.append(QPixmap::fromImage(TimeIcon(picture, shown, 2 * 22)));
        pixmaps.append(QPixmap::fromImage(TimeIcon(picture, shown, size)));
    }
    const QIcon icon(new DrawnSizes(pixmaps));
    // A missing picture is tried again next time, so its icon is not kept.
    if (picture.isNull())
        return icon;
    if (shown.isEmpty())
        made.insert(picture.cacheKey(), icon);
    else
        lastTimed = {key, icon};
    return icon;
}

} // namespace Title
