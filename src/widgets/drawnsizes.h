#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>

// An icon that hands out the pixmaps it was made of. QIcon's own engine
// keeps every pixmap it hands out in the application's pixmap cache, and
// with a new icon each minute (each second in the last one) that cache
// fills to its limit with icons no one shows any more.
class DrawnSizes : public QIconEngine {
public:
    // The pixmaps come smallest first.
    explicit DrawnSizes(QList<QPixmap> pixmaps) : m_pixmaps(std::move(pixmaps)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override;
    // Every size is drawn or scaled square.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override;
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override;
    bool isNull() override { return m_pixmaps.isEmpty(); }
    QString key() const override { return QStringLiteral("DrawnSizes"); }
    QIconEngine* clone() const override { return new DrawnSizes(m_pixmaps); }

private:
    // The pixmap drawn at that size, else the next larger one scaled down,
    // else the largest scaled up.
    QPixmap Fitting(const QSize& size) const;

    QList<QPixmap> m_pixmaps;
};
