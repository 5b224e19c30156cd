/*
 * Antialiased coverage masks in one-byte alpha images, each with its place: Of fills a path into
 * one, Grown spreads one outward into an outline, and MergeInto takes the larger of a mask and a
 * layer, pixel by pixel.
 */
#include "widgets/coverage.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

Coverage Coverage::Of(const QPainterPath& path, const QRect& within) {
    Coverage coverage;
    // One pixel of margin catches the antialiased edge; the box is then cut to within, and the
    // image is kept at least 1 by 1.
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

Coverage Coverage::Grown(qreal radius) const {
    const int reach = int(std::ceil(radius));
    Coverage grown;
    const QRect box = QRect(at, alpha.size()).adjusted(-reach, -reach, reach, reach);
    grown.at = box.topLeft();
    grown.alpha = QImage(box.size(), QImage::Format_Alpha8);
    grown.alpha.fill(0);
    const int width = alpha.width();
    const int height = alpha.height();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Each offset within the radius copies the whole mask there, weighted by how far the
            // offset lies inside the pen: radius 1 gives 255 at (1, 0) and int((2 - 1.414) * 255)
            // = 149 at (1, 1).
            const int weight =
                int(std::clamp(radius + 1 - std::hypot(qreal(dx), qreal(dy)), 0.0, 1.0) * 255);
            if (weight == 0)
                continue;
            for (int y = 0; y < height; ++y) {
                const uchar* from = alpha.constScanLine(y);
                // The grown image is reach pixels larger on each side, so reach + y + dy always
                // stays within it.
                uchar* line = grown.alpha.scanLine(reach + y + dy) + reach + dx;
                for (int x = 0; x < width; ++x)
                    line[x] = std::max<int>(line[x], from[x] * weight / 255);
            }
        }
    }
    return grown;
}

void Coverage::MergeInto(QImage& layer, QPoint offset) const {
    const QRect box = QRect(at + offset, alpha.size()) & QRect(QPoint(0, 0), layer.size());
    const QPoint from = box.topLeft() - at - offset;
    for (int y = 0; y < box.height(); ++y) {
        uchar* to = layer.scanLine(box.top() + y) + box.left();
        const uchar* line = alpha.constScanLine(from.y() + y) + from.x();
        for (int x = 0; x < box.width(); ++x)
            to[x] = std::max(to[x], line[x]);
    }
}
