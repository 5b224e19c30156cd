// The status icon's drawing: a picture's disc with a number on it.

#include "base/resources.h"
#include "tray/statusitem.h"
#include "widgets/timeicon.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <gtest/gtest.h>

#include <iterator>

namespace {

// The pixels of an icon that are near white (the number) or near black (its
// outline), as a mask.
QImage Lettering(const QImage& icon) {
    QImage mask(icon.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb p = icon.pixel(x, y);
            const bool white = qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
            const bool dark = qAlpha(p) == 255 && qGray(p) < 50;
            if (white || dark)
                mask.setPixel(x, y, 255);
        }
    }
    return mask;
}

TEST(TimeIcon, TwoNumbersOnOneDiscDifferInTheNumberAndKeepTheDisc) {
    ASSERT_FALSE(Pictures::NSIconW().isNull()) << "the pictures were not built";
    for (const int size : kStatusIconSizes) {
        SCOPED_TRACE(size);
        for (const QImage& picture : {Pictures::NSIconW(), Pictures::NSIconB()}) {
            const auto at = [size, &picture](const char* number) {
                return TimeIcon::WithNumber(picture, QLatin1String(number), size)
                    .convertToFormat(QImage::Format_ARGB32);
            };
            const QImage first = at("59");
            const QImage second = at("58");
            const QImage plain = TimeIcon::Disc(picture, size);
            ASSERT_EQ(first.size(), QSize(size, size));

            // The number area differs, and only where the digits differ:
            // the second digit's half of the centre band, not the first's;
            // above and below the number the disc is the same in both.
            const int last = size - 1;
            const QRect firstDigit(0, 0, size * 2 / 5, size);
            const QRect secondDigit(size - size * 2 / 5, size / 4, size * 2 / 5, size / 2);
            EXPECT_EQ(first.copy(firstDigit), second.copy(firstDigit));
            EXPECT_NE(first.copy(secondDigit), second.copy(secondDigit));
            for (int x = 0; x < size; ++x) {
                for (const int y : {0, 1, last - 1, last})
                    EXPECT_EQ(first.pixel(x, y), second.pixel(x, y)) << x << ',' << y;
            }

            // The disc keeps its mode's colour: above the number, where the
            // sign of the picture gave way, it is the picture's hue.
            const QColor disc = first.pixel(size / 2, size / 8 + 1);
            const QColor own = picture.pixel(picture.width() / 6, picture.height() / 2);
            EXPECT_NEAR(disc.hsvHue(), own.hsvHue(), 12);
            EXPECT_GT(disc.hsvSaturation(), 100);
            // Nothing drawn beyond the disc's edge, not even by the widest
            // numbers, whose corners reach past it at 16 pixels: the icon
            // is as opaque as the plain disc, pixel for pixel.
            for (const char* wide : {"59", "10h", "59s"}) {
                const QImage icon = at(wide);
                for (int y = 0; y < size; ++y) {
                    for (int x = 0; x < size; ++x) {
                        ASSERT_EQ(qAlpha(icon.pixel(x, y)), qAlpha(plain.pixel(x, y)))
                            << wide << " at " << x << ',' << y;
                    }
                }
            }

            // White digits with a dark outline, large enough to read: at 16
            // pixels they take a third of the icon at least.
            const QImage letters = Lettering(first);
            int lit = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x)
                    lit += qGray(letters.pixel(x, y)) > 0;
            }
            EXPECT_GT(lit, size * size / 4);
        }
    }
}

TEST(TimeIcon, EveryDigitIsDrawnAsItselfAtEveryPlaceAndSize) {
    // The ten digits of a layout are drawn together the first time one of
    // them is needed, and each is laid at any of its places: the ten times
    // that differ in one digit must give ten different icons, wherever that
    // digit stands and whichever of them came first.
    const char* const layouts[] = {"%1", "1%1", "%19", "%1s", "5%1s", "%1h"};
    for (const int size : kStatusIconSizes) {
        SCOPED_TRACE(size);
        for (const char* layout : layouts) {
            QList<QImage> icons;
            for (const int digit : {7, 0, 1, 2, 3, 4, 5, 6, 8, 9}) {
                const QString time = QString::fromLatin1(layout).arg(digit);
                const QImage icon = TimeIcon::WithNumber(Pictures::NSIconW(), time, size);
                for (qsizetype other = 0; other < icons.size(); ++other)
                    ASSERT_NE(icon, icons.at(other)) << time.toStdString() << " looks like another";
                icons.append(icon);
            }
        }
    }
}

TEST(TimeIcon, IconsWithANumberLeaveNoPixmapsInTheApplicationsCache) {
    // A new icon comes each minute, and each second in the last one. What
    // the tray reads of them must go with them, not fill the pixmap cache
    // the rest of the program shares: a pixmap the program put there before
    // is still there after a long run of icons read at every size.
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(256); // kB: a few icons' worth
    QPixmap sentinel(8, 8);
    sentinel.fill(Qt::red);
    const QPixmapCache::Key key = QPixmapCache::insert(sentinel);
    const QList<int> sizes(std::begin(kStatusIconSizes), std::end(kStatusIconSizes));
    for (int second = 59; second > 0; --second) {
        const QIcon icon =
            TimeIcon::Icon(Pictures::NSIconB(), QString::number(second) + 's', sizes);
        for (const int size : sizes)
            ASSERT_EQ(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    }
    QPixmap found;
    EXPECT_TRUE(QPixmapCache::find(key, &found));
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(limit);
}

} // namespace
