// Finds the characters that a text would draw as an empty box because no
// installed font has a glyph for them. The manual and its pictures are drawn
// at build time; a missing font there goes unnoticed (the PDF and the PNGs
// come out fine, full of boxes) unless the makers look at what they drew.
//
// The check lays the text out as drawing does, with the font it is drawn in
// and the fonts that font falls back on, and looks for glyph 0 (the font's
// "missing" glyph) in the result.

#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QString>

#include <memory>

class QTextLayout;

// Whether a character is drawn at all: white space, format characters and
// the stand-in for an inline picture leave no glyph to miss. A control
// character is drawn, as the box that stands for a missing glyph (tabs and
// line breaks are laid out, not drawn: they have no glyph to look at).
bool IsDrawnCharacter(char32_t character);

class GlyphCheck {
public:
    // A text drawn with a font, where it is drawn named by `place` (a picture's
    // file name, for example).
    void CheckText(const QString& text, const QFont& font, const QString& place);
    // A text already laid out (a block of a document), as it will be drawn.
    // The text is the layout's own (a block's layout does not hold it).
    void CheckLayout(const QTextLayout& layout, const QString& text, const QString& place);

    bool IsClean() const { return m_missing.isEmpty(); }
    // One line per character that no font draws: its code point, itself, the
    // font asked for, how often, and where first; at most `limit` of them.
    QStringList Report(qsizetype limit = 12) const;

private:
    struct Missing {
        char32_t character;
        QString font;
        QString place;
        int count;
    };
    void Note(char32_t character, const QString& font, const QString& place);
    QList<Missing> m_missing;
};

// A paint device that draws nothing and keeps every text painted on it with
// the font it was painted in: render a widget on it to learn what the widget
// writes, including what its style writes for it.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size);
    ~TextRecorder() override;
    QPaintEngine* paintEngine() const override;

    struct Text {
        QString text;
        QFont font;
    };
    QList<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};
