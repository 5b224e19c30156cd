/*
 * Finds characters that the fonts in use cannot draw and gathers them into a report. CheckText
 * lays a string out and hands the layout to CheckLayout, which first tests the whole text's glyph
 * runs and, only on a miss, walks it code point by code point, passing each undrawn character with
 * the font that failed it to Note. Note merges repeats of one character and font into a single
 * counted entry that keeps the first place seen, and Report turns the entries into lines in
 * first-seen order. TextRecorder is a paint device whose engine keeps each drawn text item with
 * its font and drops all other drawing, so painted texts can be collected for checking.
 */
#include "glyphcheck.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>

#include <limits>

namespace {

// A run drawn with no font at all, or with a font's missing glyph.
bool HasMissingGlyph(const QList<QGlyphRun>& runs) {
    for (const QGlyphRun& run : runs) {
        // Glyph index 0 is a font's missing glyph, and an invalid raw font means no font drew the
        // run at all.
        if (!run.rawFont().isValid() || run.glyphIndexes().contains(0))
            return true;
    }
    return false;
}

// The text around position `at`, on one line, for a reader to find it by.
QString Around(const QString& text, qsizetype at) {
    const qsizetype reach = 20;
    // With a reach of 20 and at = 5, from is 0 and to is 25 (or the text's end), so no leading
    // ellipsis is added.
    const qsizetype from = std::max<qsizetype>(0, at - reach);
    const qsizetype to = std::min(text.size(), at + reach);
    // simplified() turns newlines and runs of spaces into single spaces, keeping the sample on one
    // line.
    QString sample = text.mid(from, to - from).simplified();
    sample.replace(QChar(QChar::ObjectReplacementCharacter), QString());
    return (from > 0 ? QStringLiteral("…") : QString()) + sample +
           (to < text.size() ? QStringLiteral("…") : QString());
}

} // namespace

bool IsDrawnCharacter(char32_t character) {
    // These characters draw nothing visible, so a missing glyph for them is not reported.
    if (character == QChar::ObjectReplacementCharacter)
        return false;
    switch (QChar::category(character)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
        return false;
    default:
        return true;
    }
}

void GlyphCheck::CheckText(const QString& text, const QFont& font, const QString& place) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    // One line as long as the text: only the glyphs matter, not the width.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
    layout.endLayout();
    CheckLayout(layout, text, place);
}

void GlyphCheck::CheckLayout(const QTextLayout& layout, const QString& text, const QString& place) {
    // Most texts are whole: the character by character look is for those
    // that are not.
    if (!HasMissingGlyph(layout.glyphRuns(0, static_cast<int>(text.size()))))
        return;
    for (qsizetype i = 0; i < text.size();) {
        // A lone surrogate, or a high one at the end, is taken as a code unit of its own.
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t character =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const int length = pair ? 2 : 1;
        if (IsDrawnCharacter(character)) {
            // The font named is the one that drew the box: the first the
            // text asks for that is installed, whose fallbacks all lack it.
            for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), length)) {
                if (!HasMissingGlyph({run}))
                    continue;
                // Without a valid raw font there is no family to name, so the layout's requested
                // family stands in.
                const QString font =
                    run.rawFont().isValid() ? run.rawFont().familyName() : layout.font().family();
                const QString sample = QLatin1Char('"') + Around(text, i) + QLatin1Char('"');
                Note(character, font,
                     place.isEmpty() ? sample : place + QStringLiteral(": ") + sample);
                // One note per occurrence, even if several runs for this character miss.
                break;
            }
        }
        i += length;
    }
}

void GlyphCheck::Note(char32_t character, const QString& font, const QString& place) {
    // Entries are keyed by character and font together; the same character missing from two fonts
    // gives two entries.
    for (Missing& missing : m_missing) {
        if (missing.character == character && missing.font == font) {
            // Only the count grows; the place stays the first one noted.
            ++missing.count;
            return;
        }
    }
    m_missing.append({character, font, place, 1});
}

QStringList GlyphCheck::Report(qsizetype limit) const {
    QStringList lines;
    for (const Missing& missing : m_missing) {
        // With 12 entries and a limit of 10, ten lines are followed by "and 2 more characters"; a
        // limit of 0 gives only that line.
        if (lines.size() == limit) {
            lines << QStringLiteral("and %1 more characters").arg(m_missing.size() - limit);
            break;
        }
        const char32_t text[] = {missing.character};
        // The code is padded to at least four hex digits: 0x41 prints as 0041, 0x1F600 as 1F600.
        lines << QStringLiteral("U+%1 '%2' (font \"%3\" and its fallbacks): %4, first in %5")
                     .arg(QString::number(missing.character, 16).toUpper().rightJustified(4, u'0'),
                          QString::fromUcs4(text, 1), missing.font,
                          missing.count == 1 ? QStringLiteral("once")
                                             : QStringLiteral("%1 times").arg(missing.count),
                          missing.place);
    }
    return lines;
}

// Keeps the texts and draws nothing else; every other kind of drawing is
// dropped without a word (the base class warns about those it lacks).
class TextRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(TextRecorder* device)
        : QPaintEngine(QPaintEngine::AllFeatures), m_recorder(device) {}
    // Painting always starts and ends without error, and state changes are ignored because only
    // text and font are kept.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        // The position is dropped; only the text and the font it was drawn with are kept.
        m_recorder->texts.append({item.text(), item.font()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

private:
    TextRecorder* m_recorder;
};

// The engine holds this pointer back to the recorder, and the recorder owns the engine through
// m_engine.
TextRecorder::TextRecorder(QSize size) : m_size(size), m_engine(std::make_unique<Engine>(this)) {}

TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const {
    return m_engine.get();
}

int TextRecorder::metric(PaintDeviceMetric metric) const {
    // The screen's resolution, so that texts are laid out as on screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dots per inch is assumed.
    const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 96;
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres come from pixels and the resolution: 960 pixels at 96 dpi give 254 mm.
        return qRound(m_size.width() * 25.4 / dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / dpi);
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    // Metrics not handled above fall to the base class.
    return QPaintDevice::metric(metric);
}
