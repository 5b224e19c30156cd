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
#include <QImage>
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

#include <cstdio>

namespace {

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
                return picture;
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
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf.data()) != pdf.size() || !out.commit())
        return Fail(QStringLiteral("cannot write %1").arg(target));
    std::printf("makemanual: %s (%s, %lld pages)\n", qPrintable(QFileInfo(target).fileName()),
                qPrintable(QFontInfo(font).family()), static_cast<long long>(pages));
    return 0;
}
