#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainterPath;

// How much of each pixel a path covers, in a box: on an icon, or around a
// character's pen. What the status icon's number is drawn with: paths
// filled into coverages, grown into outlines and merged into layers.
struct Coverage {
    QImage alpha; // Format_Alpha8
    QPoint at;

    // How much of each pixel of the box a path covers (the box cut to
    // `within`).
    static Coverage Of(const QPainterPath& path, const QRect& within);
    // The coverage grown by a radius in every direction: what a round pen of
    // that radius covers when it follows the shape's edge outside it. Its
    // own edge is as smooth as the shape's.
    Coverage Grown(qreal radius) const;
    // Adds the coverage, moved by an offset, to a layer (Format_Alpha8),
    // where the two overlap taking the larger; what falls outside the layer
    // is cut.
    void MergeInto(QImage& layer, QPoint offset) const;
};
