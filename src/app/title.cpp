#include "app/title.h"
#include "app/cyclemodes.h"
#include "settings/minutes.h"
#include "statusbar/resources.h"
#include "statusbar/statusitem.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace Globals {

QString MenuTitle(bool running, int mode, int counter, int target) {
    if (!running)
        return QStringLiteral("Paused");
    const QString prefix =
        mode == CycleModes::ModeWork ? QStringLiteral("Work ") : QStringLiteral("Break ");
    const int secondsLeft = target - counter;
    if (secondsLeft <= 59)
        return prefix + QString::number(secondsLeft) + QLatin1Char('s');
    const int minutesLeft = (secondsLeft + 59) / 60;
    return prefix + MinsToHM(minutesLeft);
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

QIcon IconFor(bool running, int mode) {
    const QImage picture = !running                       ? Pictures::NSIconS()
                           : mode == CycleModes::ModeWork ? Pictures::NSIconW()
                                                          : Pictures::NSIconB();
    // The same picture always gives the same icon, and the title is refreshed
    // every second: keep the icons made so far.
    static QHash<qint64, QIcon> made;
    const auto known = made.constFind(picture.cacheKey());
    if (known != made.constEnd())
        return *known;

    // The 16-pixel disc, and the same disc drawn for denser screens and
    // larger panels, each clipped at its own size.
    QIcon icon;
    for (const int size : kStatusIconSizes)
        icon.addPixmap(QPixmap::fromImage(DiscIcon(picture, size)));
    // A missing picture is tried again next time, so its icon is not kept.
    if (!picture.isNull())
        made.insert(picture.cacheKey(), icon);
    return icon;
}

} // namespace Globals
