// Draws the program's pictures: the three status icons (work green, break
// blue, paused grey, each a disc with its own sign), the program icon (at 48
// pixels for the windows, and at 16, 32 and 64 for window frames and
// taskbars) and the pictures of the notice and question windows.
//
//   makepictures <output folder>
//   makepictures --icons <folder>   the program icon for the desktop's icon
//                                   theme: <folder>/<n>x<n>/apps/orvanti-dozel.png
//                                   and scalable/apps/orvanti-dozel.svg

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

QImage Canvas(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Disc(QPainter& p, int size, QColor colour) {
    QRadialGradient shade(size * 0.35, size * 0.3, size * 0.75);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
}

// A picture of this size, drawn (antialiased) by `draw` on a clear canvas;
// `draw` is given the size as a real number.
QImage Picture(int size, const std::function<void(QPainter&, qreal)>& draw) {
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, size);
    p.end();
    return image;
}

// A sign drawn over a shaded disc of this colour.
QImage OnDisc(int size, QColor colour, const std::function<void(QPainter&, qreal)>& sign) {
    return Picture(size, [&](QPainter& p, qreal s) {
        Disc(p, size, colour);
        sign(p, s);
    });
}

// Work: green, with a clock's hands at ten past ten.
QImage WorkIcon(int size) {
    return OnDisc(size, QColor(0x2E, 0xA0, 0x43), [](QPainter& p, qreal s) {
        const QPointF c(s / 2.0, s / 2.0);
        p.setPen(QPen(Qt::white, s / 10.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, -s * 0.32));
        p.drawLine(c, c + QPointF(s * 0.24, s * 0.08));
    });
}

// Break: blue, with a cup.
QImage BreakIcon(int size) {
    return OnDisc(size, QColor(0x1F, 0x7A, 0xD6), [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath cup;
        cup.moveTo(s * 0.25, s * 0.35);
        cup.lineTo(s * 0.65, s * 0.35);
        cup.lineTo(s * 0.60, s * 0.72);
        cup.lineTo(s * 0.30, s * 0.72);
        cup.closeSubpath();
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, s / 14.0));
        p.drawEllipse(QRectF(s * 0.58, s * 0.42, s * 0.18, s * 0.16));
    });
}

// Paused: grey, with two bars.
QImage PausedIcon(int size) {
    return OnDisc(size, QColor(0x80, 0x80, 0x80), [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.30, s * 0.27, s * 0.14, s * 0.46));
        p.drawRect(QRectF(s * 0.56, s * 0.27, s * 0.14, s * 0.46));
    });
}

// The program: a clock face, its upper half green for work, lower half blue
// for the break.
QImage AppIcon(int size) {
    return Picture(size, [](QPainter& p, qreal s) {
        const QRectF face(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0xA0, 0x43));
        p.drawPie(face, 0, 180 * 16);
        p.setBrush(QColor(0x1F, 0x7A, 0xD6));
        p.drawPie(face, 180 * 16, 180 * 16);
        p.setBrush(Qt::white);
        p.drawEllipse(face.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1));
        const QPointF c(s / 2, s / 2);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), s / 16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, -s * 0.27));
        p.drawLine(c, c + QPointF(s * 0.2, s * 0.06));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawEllipse(c, s * 0.04, s * 0.04);
    });
}

// The notice: an "i" on a blue disc.
QImage NoticePicture(int size) {
    return OnDisc(size, QColor(0x2B, 0x6C, 0xC4), [](QPainter& p, qreal s) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(s / 2, s * 0.27), s * 0.07, s * 0.07);
        p.drawRoundedRect(QRectF(s * 0.43, s * 0.40, s * 0.14, s * 0.40), s * 0.04, s * 0.04);
    });
}

// The question: a "?" on an orange disc.
QImage QuestionPicture(int size) {
    return OnDisc(size, QColor(0xE0, 0x8A, 0x1E), [](QPainter& p, qreal s) {
        p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.arcMoveTo(QRectF(s * 0.33, s * 0.18, s * 0.34, s * 0.30), 160);
        hook.arcTo(QRectF(s * 0.33, s * 0.18, s * 0.34, s * 0.30), 160, -230);
        hook.lineTo(s * 0.5, s * 0.60);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(s / 2, s * 0.77), s * 0.07, s * 0.07);
    });
}

// AppIcon's drawing as a vector picture on a 100 x 100 grid, for the icon
// theme's scalable size.
constexpr const char* kAppIconSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 100 100">
  <path d="M4 50 A46 46 0 0 1 96 50 Z" fill="#2ea043"/>
  <path d="M96 50 A46 46 0 0 1 4 50 Z" fill="#1f7ad6"/>
  <circle cx="50" cy="50" r="36" fill="#ffffff"/>
  <g stroke="#303030" stroke-width="6.25" stroke-linecap="round">
    <line x1="50" y1="50" x2="50" y2="23"/>
    <line x1="50" y1="50" x2="70" y2="56"/>
  </g>
  <circle cx="50" cy="50" r="4" fill="#303030"/>
</svg>
)";

// The program icon at the sizes a desktop's icon theme looks for.
int WriteThemeIcons(const QString& folder) {
    const QString scalable = folder + QStringLiteral("/scalable/apps");
    QDir().mkpath(scalable);
    QFile svg(scalable + QStringLiteral("/orvanti-dozel.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(kAppIconSvg) < 0) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (const int size : {16, 32, 48, 64, 128}) {
        const QString dir = folder + QStringLiteral("/%1x%1/apps").arg(size);
        QDir().mkpath(dir);
        if (!AppIcon(size).save(dir + QStringLiteral("/orvanti-dozel.png"), "PNG")) {
            std::fprintf(stderr, "makepictures: cannot write into %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--icons") == 0)
        return WriteThemeIcons(QString::fromLocal8Bit(argv[2]));
    if (argc != 2) {
        std::fputs("usage: makepictures <output folder>\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const struct {
        const char* file;
        QImage image;
    } pictures[] = {
        {"NSIconW.png", WorkIcon(64)},
        {"NSIconB.png", BreakIcon(64)},
        {"NSIconS.png", PausedIcon(64)},
        {"App 48.png", AppIcon(48)},
        {"10.png", NoticePicture(48)},
        {"30.png", QuestionPicture(48)},
        // The program's icon drawn at the other sizes that window lists and
        // taskbars ask for, so none of them is a blurred scaling.
        {"App 16.png", AppIcon(16)},
        {"App 32.png", AppIcon(32)},
        {"App 64.png", AppIcon(64)},
        // The 48-pixel pictures drawn twice as large, for denser screens.
        {"App 48@2x.png", AppIcon(96)},
        {"10@2x.png", NoticePicture(96)},
        {"30@2x.png", QuestionPicture(96)},
    };
    for (const auto& picture : pictures) {
        const QString path = out + QLatin1Char('/') + QLatin1String(picture.file);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
