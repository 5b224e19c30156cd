/*
 * Finds the resources folder beside the program and loads its PNG pictures on demand, keeping each
 * in a static table by file name so later calls return the stored image. ForScreen picks and
 * scales a picture for a screen's pixel ratio, and AppIcon gathers several sizes into one icon.
 */
#include "base/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPixmap>

QString ResourcesFolder() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    // The two places are tried in this order, and the first that is a folder wins.
    for (const char* candidate : {"/../Resources", "/../share/orvanti-dozel"}) {
        const QString path = QDir::cleanPath(exeDir + QLatin1String(candidate));
        if (QFileInfo(path).isDir())
            return path;
    }
    return QString();
}

namespace Pictures {

namespace {
QImage Load(const char* file) {
    static QHash<QByteArray, QImage> cache;
    // operator[] inserts a null image for a name not seen before; a failed load leaves it null, so
    // the next call reads the file again.
    QImage& picture = cache[QByteArray(file)];
    if (picture.isNull()) {
        const QString folder = ResourcesFolder();
        if (!folder.isEmpty())
            picture.load(folder + QLatin1Char('/') + QLatin1String(file), "PNG");
    }
    return picture;
}
} // namespace

QImage Notify48() {
    return Load("10.png");
}
QImage QM48() {
    return Load("30.png");
}
QImage App48() {
    return Load("App 48.png");
}
QImage Notify48Dense() {
    return Load("10@2x.png");
}
QImage QM48Dense() {
    return Load("30@2x.png");
}
QImage App48Dense() {
    return Load("App 48@2x.png");
}

QPixmap ForScreen(const QImage& picture, const QImage& dense, int size, qreal ratio) {
    const bool denser = ratio > 1.0;
    const QImage& source = denser && !dense.isNull() ? dense : picture;
    if (source.isNull())
        return QPixmap();
    // With size 48 and ratio 2 the side is 96 device pixels; the pixel ratio set below makes it
    // show at 48 logical pixels.
    const int side = denser ? qRound(size * ratio) : size;
    QPixmap pixmap = QPixmap::fromImage(
        source.width() == side && source.height() == side
            ? source
            : source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (denser)
        pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QImage NSIconS() {
    return Load("NSIconS.png");
}
QImage NSIconB() {
    return Load("NSIconB.png");
}
QImage NSIconW() {
    return Load("NSIconW.png");
}

QIcon AppIcon() {
    QIcon icon;
    for (const char* file : {"App 16.png", "App 32.png", "App 48.png", "App 64.png"}) {
        const QImage picture = Load(file);
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace Pictures
