// Renders the user manual from its Markdown text into a PDF.
//
//   makemanual <manual.md> <help.pdf> <picture folders> [NAME=value ...]
//
// Every "@NAME@" in the text is replaced by its value (the version, the web
// site and the e-mail address come from the build). Pictures named in the
// text are read from the first of the picture folders (separated by ":")
// that holds them; a missing one is an error, as are
// a machine without fonts, a character that no installed font draws (it would
// come out as an empty box) and an empty result.

#include "glyphcheck.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QtEndian>

#include <cstdio>
#include <limits>

namespace {

// An opaque picture of more than 256 colours with its rarest colours each
// replaced by the nearest one left, until 256 are left: the screenshots have
// a few hundred, most of them shades of the letters' edges that a handful of
// pixels use, each moved by a step or two. A picture of at most 256 colours
// is embedded one byte a pixel (IndexPictures), half the size. Pictures with
// transparency (the icons, small) are left as they are.
QImage AtMost256Colours(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return picture;
            ++counts[line[x]];
        }
    }
    if (counts.size() <= 256)
        return picture;
    struct Colour {
        QRgb rgb;
        qsizetype count;
    };
    QList<Colour> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.append({it.key(), it.value()});
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    QHash<QRgb, QRgb> replaced;
    while (colours.size() > 256) {
        // The two nearest colours; the rarer goes into the other.
        qsizetype from = 0, into = 1;
        int nearest = std::numeric_limits<int>::max();
        for (qsizetype i = 0; i < colours.size(); ++i) {
            for (qsizetype j = i + 1; j < colours.size(); ++j) {
                const int d = distance(colours[i].rgb, colours[j].rgb);
                if (d < nearest) {
                    nearest = d;
                    const bool iRarer = colours[i].count < colours[j].count;
                    from = iRarer ? i : j;
                    into = iRarer ? j : i;
                }
            }
        }
        replaced.insert(colours[from].rgb, colours[into].rgb);
        colours[into].count += colours[from].count;
        colours.removeAt(from);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            while (replaced.contains(line[x]))
                line[x] = replaced.value(line[x]);
        }
    }
    return image;
}

// Reads the pictures the text names from the folders and remembers the
// names it could not find.
class Manual : public QTextDocument {
public:
    explicit Manual(QStringList pictureFolders) : m_folders(std::move(pictureFolders)) {}
    QStringList missing;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, name);
        for (const QString& folder : m_folders) {
            QImage picture(folder + QLatin1Char('/') + name.path());
            if (!picture.isNull())
                return AtMost256Colours(picture);
        }
        if (!missing.contains(name.path()))
            missing << name.path();
        return QVariant();
    }

private:
    QStringList m_folders;
};

// Air above the headings, and tables that read as one grid: thin collapsed
// borders, some padding, the header row repeated on each
// page.
void Tidy(QTextDocument& manual) {
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 1 ? 6 : 14);
        format.setBottomMargin(4);
        QTextCursor(block).setBlockFormat(format);
    }
    for (QTextFrame* frame : manual.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0x80, 0x80, 0x80));
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setHeaderRowCount(1);
        table->setFormat(format);
    }
}

// The characters of the laid out manual that no installed font draws.
GlyphCheck CheckGlyphs(QTextDocument& manual) {
    GlyphCheck check;
    QAbstractTextDocumentLayout* layout = manual.documentLayout();
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        // Lays the manual out as far as this block, headings, tables and code
        // in the fonts they are drawn in.
        layout->blockBoundingRect(block);
        check.CheckLayout(*block.layout(), block.text(), QString());
    }
    return check;
}

// The edition's language as its file names it: "ja" for help.ja.pdf, "en"
// for help.pdf.
QString Edition(const QString& target) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^help\\.(.+)\\.pdf$"))
                                              .match(QFileInfo(target).fileName());
    return match.hasMatch() ? match.captured(1) : QStringLiteral("en");
}

// Prints the manual onto the PDF as QTextDocument::print() lays it out: 2 cm
// around the text within the writer's margins, the page's number at its
// bottom right. But where print() embeds pictures as JPEG, this embeds them
// losslessly: the pictures are screenshots and icons, whose letters and
// edges JPEG blurs, and which compress losslessly to about half the size.
// The manual's layout is changed to the PDF's pages for good.
void Print(QTextDocument& manual, QPdfWriter& writer) {
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal sourceDpiX = screen ? screen->logicalDotsPerInchX() : 96;
    const qreal sourceDpiY = screen ? screen->logicalDotsPerInchY() : 96;
    const qreal scaleX = writer.logicalDpiX() / sourceDpiX;
    const qreal scaleY = writer.logicalDpiY() / sourceDpiY;

    // Laid out at the PDF's resolution; the frame's margins are in the
    // screen's units and scaled to the PDF's by the layout.
    QAbstractTextDocumentLayout* layout = manual.documentLayout();
    layout->setPaintDevice(&writer);
    const int horizontalMargin = int((2 / 2.54) * sourceDpiX);
    const int verticalMargin = int((2 / 2.54) * sourceDpiY);
    QTextFrameFormat frame = manual.rootFrame()->frameFormat();
    frame.setLeftMargin(horizontalMargin);
    frame.setRightMargin(horizontalMargin);
    frame.setTopMargin(verticalMargin);
    frame.setBottomMargin(verticalMargin);
    manual.rootFrame()->setFrameFormat(frame);
    const QRectF body(0, 0, writer.width(), writer.height());
    manual.setPageSize(body.size());
    const QPointF pageNumberAt(body.width() - horizontalMargin * scaleX,
                               body.height() - verticalMargin * scaleY +
                                   QFontMetrics(manual.defaultFont(), &writer).ascent() +
                                   5 * writer.logicalDpiY() / 72.0);

    const int pages = manual.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.translate(body.left(), body.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.setClipping(false);
        painter.setFont(manual.defaultFont());
        const QString number = QString::number(page + 1);
        painter.drawText(qRound(pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                         qRound(pageNumberAt.y() + view.top()), number);
        painter.restore();
    }
}

// The PDF with each RGB picture of at most 256 colours written as an indexed
// one: a palette and a byte a pixel instead of three, which the PDF writer
// cannot do itself. The pictures' pixels stay exactly as they were; every
// other object is copied as it is, and the cross-reference table is written
// anew for the objects' new places.
QByteArray IndexPictures(const QByteArray& pdf) {
    static const QRegularExpression objectStart(QStringLiteral("\n(\\d+) 0 obj\n"));
    struct Object {
        int number;
        QByteArray text;
    };
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype trailer = pdf.indexOf("trailer\n", xref);
    const qsizetype startxref = pdf.indexOf("startxref\n", trailer);
    if (xref < 0 || trailer < 0 || startxref < 0)
        return pdf;
    QList<std::pair<int, qsizetype>> starts; // number, where "N 0 obj" begins
    for (auto it = objectStart.globalMatch(QString::fromLatin1(pdf.left(xref + 1)));
         it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        starts.append({match.captured(1).toInt(), match.capturedStart() + 1});
    }
    if (starts.isEmpty())
        return pdf;
    QList<Object> objects;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1].second : xref + 1;
        objects.append({starts[i].first, pdf.mid(starts[i].second, end - starts[i].second)});
        // A match inside a stream's data would cut an object short: then
        // the PDF is left as the writer made it.
        if (!objects.last().text.endsWith("endobj\n"))
            return pdf;
    }

    static const QRegularExpression size(QStringLiteral("/Width (\\d+)\n/Height (\\d+)\n"));
    static const QRegularExpression length(QStringLiteral("/Length \\d+ 0 R\n"));
    for (Object& object : objects) {
        QByteArray& text = object.text;
        const qsizetype streamAt = text.indexOf(">>\nstream\n");
        if (streamAt < 0)
            continue;
        QString dictionary = QString::fromLatin1(text.left(streamAt));
        if (!dictionary.contains(QLatin1String("/Subtype /Image\n")) ||
            !dictionary.contains(QLatin1String("/ColorSpace /DeviceRGB\n")) ||
            !dictionary.contains(QLatin1String("/BitsPerComponent 8\n")) ||
            !dictionary.contains(QLatin1String("/Filter /FlateDecode\n")))
            continue;
        const QRegularExpressionMatch dimensions = size.match(dictionary);
        const qsizetype dataAt = streamAt + 10;
        const qsizetype dataEnd = text.lastIndexOf("\nendstream");
        if (!dimensions.hasMatch() || dataEnd < dataAt)
            continue;
        const qsizetype pixels =
            dimensions.captured(1).toLongLong() * dimensions.captured(2).toLongLong();
        QByteArray packed(4, '\0');
        qToBigEndian<quint32>(static_cast<quint32>(pixels * 3), packed.data());
        const QByteArray rgb = qUncompress(packed + text.mid(dataAt, dataEnd - dataAt));
        if (rgb.size() != pixels * 3)
            continue;
        QHash<quint32, uchar> palette;
        QByteArray indexes(pixels, Qt::Uninitialized);
        bool fits = true;
        for (qsizetype i = 0; i < pixels && fits; ++i) {
            const quint32 colour =
                (uchar(rgb[3 * i]) << 16) | (uchar(rgb[3 * i + 1]) << 8) | uchar(rgb[3 * i + 2]);
            auto found = palette.constFind(colour);
            if (found == palette.cend()) {
                fits = palette.size() < 256;
                found = palette.insert(colour, static_cast<uchar>(palette.size()));
            }
            indexes[i] = static_cast<char>(*found);
        }
        if (!fits)
            continue;
        QByteArray table(palette.size() * 3, '\0');
        for (auto it = palette.cbegin(); it != palette.cend(); ++it) {
            table[3 * it.value()] = static_cast<char>(it.key() >> 16);
            table[3 * it.value() + 1] = static_cast<char>(it.key() >> 8);
            table[3 * it.value() + 2] = static_cast<char>(it.key());
        }
        const QByteArray data = qCompress(indexes, 9).mid(4);
        dictionary.replace(QLatin1String("/ColorSpace /DeviceRGB\n"),
                           QStringLiteral("/ColorSpace [/Indexed /DeviceRGB %1 <%2>]\n")
                               .arg(palette.size() - 1)
                               .arg(QString::fromLatin1(table.toHex())));
        dictionary.replace(length, QStringLiteral("/Length %1\n").arg(data.size()));
        text = dictionary.toLatin1() + ">>\nstream\n" + data + text.mid(dataEnd);
    }

    // The objects in their order, then the table of where each begins.
    QByteArray out = pdf.left(starts.first().second);
    QMap<int, qsizetype> places;
    for (const Object& object : std::as_const(objects)) {
        places.insert(object.number, out.size());
        out += object.text;
    }
    const qsizetype xrefAt = out.size();
    const int count = places.lastKey() + 1;
    out += "xref\n0 " + QByteArray::number(count) + "\n0000000000 65535 f \n";
    for (int number = 1; number < count; ++number) {
        if (places.contains(number))
            out += QByteArray::number(places.value(number)).rightJustified(10, '0') + " 00000 n \n";
        else
            out += "0000000000 65535 f \n";
    }
    out += pdf.mid(trailer, startxref - trailer) + "startxref\n" + QByteArray::number(xrefAt) +
           "\n%%EOF\n";
    return out;
}

int Fail(const QString& text) {
    std::fprintf(stderr, "makemanual: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Rendering needs fonts but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform wants a runtime folder; a build has none.
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4)
        return Fail(QStringLiteral("usage: makemanual <manual.md> <help.pdf> <picture folders> "
                                   "[NAME=value ...]"));
    const QString source = args[1];
    const QString target = args[2];

    if (QFontDatabase::families().isEmpty())
        return Fail(QStringLiteral("no fonts are installed (Debian: fonts-dejavu-core)"));

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(source));
    QString text = QString::fromUtf8(in.readAll());
    for (qsizetype i = 4; i < args.size(); ++i) {
        const qsizetype eq = args[i].indexOf(QLatin1Char('='));
        if (eq <= 0)
            return Fail(QStringLiteral("not NAME=value: %1").arg(args[i]));
        text.replace(QLatin1Char('@') + args[i].left(eq) + QLatin1Char('@'), args[i].mid(eq + 1));
    }

    Manual manual(args[3].split(QLatin1Char(':'), Qt::SkipEmptyParts));
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(10.5);
    manual.setDefaultFont(font);
    manual.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    // The PDF's title is the manual's own first heading, in its language.
    QString title = QStringLiteral("Orvanti Dozel User Manual");
    const QRegularExpressionMatch heading =
        QRegularExpression(QStringLiteral("^# +(.+)$"), QRegularExpression::MultilineOption)
            .match(text);
    if (heading.hasMatch())
        title = heading.captured(1).trimmed();
    manual.setMetaInformation(QTextDocument::DocumentTitle, title);
    Tidy(manual);

    const GlyphCheck glyphs = CheckGlyphs(manual);
    if (!glyphs.IsClean())
        return Fail(QStringLiteral("the %1 manual (%2) has characters that no installed font "
                                   "draws; they would come out as empty boxes:\n  %3\n"
                                   "Install a font for them (Debian: fonts-wqy-microhei draws "
                                   "Chinese and Japanese).")
                        .arg(Edition(target), QFileInfo(source).fileName(),
                             glyphs.Report().join(QStringLiteral("\n  "))));

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvanti Dozel"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        Print(manual, writer);
    }
    if (!manual.missing.isEmpty())
        return Fail(QStringLiteral("pictures not found: %1").arg(manual.missing.join(", ")));
    const qsizetype pages = QString::fromLatin1(pdf.data())
                                .count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
    if (pages < 1)
        return Fail(QStringLiteral("the manual came out empty"));

    // Written whole or not at all, so a failed run leaves no half manual.
    QSaveFile out(target);
    const QByteArray written = IndexPictures(pdf.data());
    if (!out.open(QIODevice::WriteOnly) || out.write(written) != written.size() || !out.commit())
        return Fail(QStringLiteral("cannot write %1").arg(target));
    std::printf("makemanual: %s (%s, %lld pages)\n", qPrintable(QFileInfo(target).fileName()),
                qPrintable(QFontInfo(font).family()), static_cast<long long>(pages));
    return 0;
}
