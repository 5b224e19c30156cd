#include "widgets/timeicon.h"

#include "widgets/coverage.h"
#include "widgets/drawnsizes.h"
#include "widgets/lettering.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace TimeIcon {

namespace {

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
    QImage icon = Disc(picture, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainterPath cover;
    const qreal rim = Lettering::LineWidth(size);
    cover.addEllipse(QRectF(rim, rim, size - 2 * rim, size - 2 * rim));
    const Coverage covered = Coverage::Of(cover, QRect(0, 0, size, size));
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

QImage Disc(const QImage& picture, int size) {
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

QImage WithNumber(const QImage& picture, const QString& number, int size) {
    if (number.isEmpty())
        return Disc(picture, size);
    // White digits with a dark outline, which read on either colour and on
    // light and dark panels alike. Every outline goes under every face, so
    // that no character's outline cuts into its neighbour.
    QImage icon = NumberDisc(picture, size);
    const Lettering::Placed placed = Lettering::Place(number, size);
    QRect box;
    for (qsizetype i = 0; i < placed.characters.size(); ++i) {
        const Coverage& outline = placed.characters.at(i).outline;
        box |= QRect(outline.at + placed.pens.at(i), outline.alpha.size());
    }
    // The layers cover the number's box on the icon, not the whole icon.
    box &= icon.rect();
    if (box.isEmpty())
        return icon;
    QImage outline(box.size(), QImage::Format_Alpha8);
    QImage face(box.size(), QImage::Format_Alpha8);
    outline.fill(0);
    face.fill(0);
    for (qsizetype i = 0; i < placed.characters.size(); ++i) {
        placed.characters.at(i).outline.MergeInto(outline, placed.pens.at(i) - box.topLeft());
        placed.characters.at(i).face.MergeInto(face, placed.pens.at(i) - box.topLeft());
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
QIcon Icon(const QImage& picture, const QString& number, const QList<int>& sizes) {
    // The same picture, number and sizes always give the same icon, and the
    // title is refreshed often: keep the plain icons made so far (one for
    // each picture) and the last one with a number.
    struct Made {
        qint64 picture = 0;
        QString number;
        QList<int> sizes;
        QIcon icon;
    };
    static QList<Made> plain;
    static Made lastNumbered;
    const auto wanted = [&](const Made& made) {
        return !made.icon.isNull() && made.picture == picture.cacheKey() && made.number == number &&
               made.sizes == sizes;
    };
    if (number.isEmpty()) {
        const auto known = std::find_if(plain.cbegin(), plain.cend(), wanted);
        if (known != plain.cend())
            return known->icon;
    } else if (wanted(lastNumbered)) {
        return lastNumbered.icon;
    }

    // The smallest disc, and the same disc drawn for denser screens and
    // larger panels, each clipped and lettered at its own size.
    QList<QPixmap> pixmaps;
    for (const int size : sizes)
        pixmaps.append(QPixmap::fromImage(WithNumber(picture, number, size)));
    const QIcon icon(new DrawnSizes(pixmaps));
    // A missing picture is tried again next time, so its icon is not kept.
    if (picture.isNull())
        return icon;
    const Made made{picture.cacheKey(), number, sizes, icon};
    if (number.isEmpty())
        plain.append(made);
    else
        lastNumbered = made;
    return icon;
}

} // namespace TimeIcon
