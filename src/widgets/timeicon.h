#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The status icon: a picture clipped to a disc, with a number drawn on it
// ("59", "1h", "59s": digits and an h or s mark) where the panel shows no
// title beside it.
namespace TimeIcon {

// The picture clipped to a disc of this size, transparent around it.
QImage Disc(const QImage& picture, int size);
// The picture's disc at this size with the number drawn on it in white with
// a dark outline, over the disc's own colour; no number: the disc alone.
QImage WithNumber(const QImage& picture, const QString& number, int size);
// An icon of the picture's disc with the number, drawn at each of these
// sizes (smallest first) and scaled from the nearest for any other.
QIcon Icon(const QImage& picture, const QString& number, const QList<int>& sizes);

} // namespace TimeIcon
