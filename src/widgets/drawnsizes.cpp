/*
 * An icon engine over a fixed list of pixmaps: every request, whether by size, by size and scale,
 * or by painting, goes through Fitting, which picks one pixmap and scales it.
 */
#include "widgets/drawnsizes.h"

#include <QPainter>

#include <algorithm>

QPixmap DrawnSizes::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    return Fitting(size);
}

QPixmap DrawnSizes::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) {
    QPixmap pixmap = Fitting(size * scale);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

void DrawnSizes::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
    // The pixmap is fitted in device pixels, so a screen at twice the scale gets one drawn for
    // twice the rect.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, Fitting(rect.size() * scale));
}

QSize DrawnSizes::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = m_pixmaps.isEmpty() ? 0 : std::min(size.width(), size.height());
    return QSize(side, side);
}

QList<QSize> DrawnSizes::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const QPixmap& pixmap : std::as_const(m_pixmaps))
        sizes.append(pixmap.size());
    return sizes;
}

QPixmap DrawnSizes::Fitting(const QSize& size) const {
    if (m_pixmaps.isEmpty() || size.isEmpty())
        return QPixmap();
    // With pixmaps of 16, 32 and 64, a request for 24 takes the 32 scaled down, and a request for
    // 128 takes the 64 scaled up.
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
