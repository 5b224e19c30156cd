#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The folder of pictures, sounds and the manual: the first that exists of
// <program folder>/../Resources and <program folder>/../share/orvanti-dozel.
// Empty text when neither exists.
QString ResourcesFolder();

// The program's pictures, read from their PNG files at first use and kept.
// A picture whose file cannot be read is a null image, tried again next time.
namespace Pictures {
QImage Notify48(); // "10.png"
QImage QM48();     // "30.png"
QImage App48();    // "App 48.png"
// The three above drawn twice as large ("10@2x.png", "30@2x.png",
// "App 48@2x.png"), for denser screens.
QImage Notify48Dense();
QImage QM48Dense();
QImage App48Dense();
// A picture shown size pixels across on a screen of this pixel ratio: on an
// ordinary screen the picture itself (scaled only when it is not that size);
// on a denser one its dense drawing, or lacking that the picture, scaled to
// the screen's own pixels, so it is not blown up from the smaller drawing.
QPixmap ForScreen(const QImage& picture, const QImage& dense, int size, qreal ratio);
QImage NSIconS(); // paused
QImage NSIconB(); // break
QImage NSIconW(); // work
// The program icon for window frames and taskbars: "App 16.png", "App 32.png",
// "App 48.png" and "App 64.png", as many of them as can be read.
QIcon AppIcon();
} // namespace Pictures
