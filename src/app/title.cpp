#include "app/title.h"
#include "app/cyclemodes.h"
#include "desktop/resources.h"
#include "desktop/translation.h"
#include "settings/minutes.h"
#include "tray/statusitem.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace Title {

QString MenuTitle(bool running, int mode, int counter, int target) {
    if (!running)
        return Tr("Paused");
    const QString prefix = mode == CycleModes::ModeWork ? Tr("Work ") : Tr("Break ");
    const int secondsLeft = target - counter;
    if (secondsLeft <= 59)
        return prefix + QString::number(secondsLeft) + QLatin1Char('s');
    const int minutesLeft = (secondsLeft + 59) / 60;
    return prefix + Minutes::MinsToHM(minutesLeft);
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

// The time as a path of glyphs: the digits, and the unit letter (h or s) a
// size smaller after them, on one baseline. Laid out once per text: a period
// shows no more than a few hundred different ones.
QPainterPath TimePath(const QString& time) {
    static QHash<QString, QPainterPath> laidOut;
    const auto known = laidOut.constFind(time);
    if (known != laidOut.constEnd())
        return *known;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setWeight(QFont::Bold);
    font.setPixelSize(100);
    QString digits = time;
    QString unit;
    if (!time.isEmpty() && !time.back().isDigit()) {
        digits.chop(1);
        unit = time.back();
    }
    QPainterPath path;
    path.addText(0, 0, font, digits);
    if (!unit.isEmpty()) {
        QFont small = font;
        small.setPixelSize(66);
        path.addText(path.boundingRect().right() + 4, 0, small, unit);
    }
    if (laidOut.size() > 1000)
        laidOut.clear();
    laidOut.insert(time, path);
    return path;
}

} // namespace

QString IconTime(const QString& title) {
    // The first word after the mode's: "59m", "1h", "59s".
    const QString word = title.section(QLatin1Char(' '), 1, 1);
    qsizetype digits = 0;
    while (digits < word.size() && word.at(digits).isDigit())
        ++digits;
    if (digits == 0 || digits + 1 != word.size())
        return {};
    const QChar unit = word.back();
    if (unit == QLatin1Char('m'))
        return word.left(digits);
    if (unit == QLatin1Char('h') || unit == QLatin1Char('s'))
        return word;
    return {};
}

QImage TimeIcon(const QImage& picture, const QString& time, int size) {
    QImage icon = DiscIcon(picture, size);
    if (time.isEmpty())
        return icon;
    icon.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    // The picture's sign gives way to the number: the disc's own colour,
    // a shade darker so white reads on it, covers all but its rim.
    QColor disc(Qt::gray);
    if (!picture.isNull())
        disc = QColor(picture.pixel(picture.width() / 6, picture.height() / 2));
    const qreal rim = std::max(1.0, size / 16.0);
    QPainterPath cover;
    cover.addEllipse(QRectF(rim, rim, size - 2 * rim, size - 2 * rim));

    // The number as large as the disc allows: the digits a whole number of
    // pixels high and on the pixel grid, so that they stay crisp at 16
    // pixels; white with a dark outline, which reads on either colour and on
    // light and dark panels alike. The place and scale come from zeros in
    // place of the digits (all digits are as wide): one minute's number
    // stands where the next one's does, and only the digits that change
    // change.
    QString zeros = time;
    for (QChar& c : zeros) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    const QPainterPath glyphs = TimePath(time);
    const QRectF bounds = TimePath(zeros).boundingRect();
    const qreal height = std::round(size * (time.size() > 2 ? 0.5 : 0.62));
    const qreal scale = std::min(height / bounds.height(), size * 0.9 / bounds.width());
    const QSizeF drawn = bounds.size() * scale;
    const QPointF topLeft(std::round((size - drawn.width()) / 2),
                          std::round((size - drawn.height()) / 2));
    QTransform place;
    place.translate(topLeft.x(), topLeft.y());
    place.scale(scale, scale);
    place.translate(-bounds.left(), -bounds.top());
    const QPainterPath number = place.map(glyphs);
    const qreal outline = std::max(1.0, size / 16.0);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * outline);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath ring = stroker.createStroke(number);
    // Filled four rows at a time: Qt 6.4's raster engine hands a fill of 96
    // spans or more to its pool of threads, which wake again to expire, and
    // the number must cost the program no wake of its own.
    for (int row = 0; row < size; row += 4) {
        painter.setClipRect(0, row, size, 4);
        painter.fillPath(cover, disc.darker(115));
        painter.fillPath(ring, QColor(0, 0, 0, 170));
        painter.fillPath(number, Qt::white);
    }
    return icon;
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
    QIcon icon;
    for (const int size : kStatusIconSizes)
        icon.addPixmap(QPixmap::fromImage(TimeIcon(picture, shown, size)));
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
