#pragma once

#include <QIcon>
#include <QImage>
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
QImage NSIconS();  // paused
QImage NSIconB();  // break
QImage NSIconW();  // work
// The program icon for window frames and taskbars: "App 16.png", "App 32.png",
// "App 48.png" and "App 64.png", as many of them as can be read.
QIcon AppIcon();
} // namespace Pictures
