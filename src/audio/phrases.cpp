#include "audio/phrases.h"

#include <algorithm>

namespace Phrases {

namespace {

bool IsSpace(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format;
}

// Ends a sentence wherever it stands.
bool IsHardStop(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case 0x2026: // ellipsis
    case 0x3002: // ideographic full stop
    case 0xFF01: // fullwidth exclamation mark
    case 0xFF1F: // fullwidth question mark
        return true;
    default:
        return false;
    }
}

// Ends a sentence when a space or the end of the text follows ("3.5" does not).
bool IsStop(QChar c) {
    switch (c.unicode()) {
    case u'.':
    case u'!':
    case u'?':
    case u';':
    case u':':
        return true;
    default:
        return false;
    }
}

// May stand after the stop and still belong to the sentence.
bool IsCloser(QChar c) {
    switch (c.unicode()) {
    case u'"':
    case u'\'':
    case u')':
    case u']':
    case 0x2019:
    case 0x201D:
        return true;
    default:
        return false;
    }
}

// Characters with a plain form of their own: typographic quotes and dashes,
// and letters that are no ASCII letter with an accent.
struct PlainForm {
    char16_t character;
    const char* plain;
};

constexpr PlainForm kPlainForms[] = {
    {0x2018, "'"},   {0x2019, "'"},   {0x201A, "'"},   {0x2032, "'"},  {0x201C, "\""},
    {0x201D, "\""},  {0x201E, "\""},  {0x2033, "\""},  {0x00AB, "\""}, {0x00BB, "\""},
    {0x2013, " - "}, {0x2014, " - "}, {0x2212, " - "}, {0x00DF, "ss"}, {0x00E6, "ae"},
    {0x00C6, "AE"},  {0x0153, "oe"},  {0x0152, "OE"},  {0x00F8, "o"},  {0x00D8, "O"},
    {0x0142, "l"},   {0x0141, "L"},   {0x0111, "d"},   {0x0110, "D"},  {0x00FE, "th"},
};

} // namespace

bool HasWords(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

PhraseCursor::PhraseCursor(const QString& text, int maxChars)
    : m_text(text), m_max(std::max(maxChars, 2)) {}

qsizetype PhraseCursor::PhraseEnd() const {
    const qsizetype size = m_text.size();
    // A digit takes as long to say as a word (numbers this long are read
    // digit by digit), so it weighs more than a letter.
    qsizetype limit = m_pos;
    for (int weight = 0; limit < size; ++limit) {
        weight += m_text[limit].isDigit() ? DigitWeight : 1;
        if (weight > m_max && limit > m_pos)
            break;
    }
    for (qsizetype i = m_pos; i < limit; ++i) {
        const QChar c = m_text[i];
        if (IsHardStop(c))
            return i + 1;
        if (!IsStop(c))
            continue;
        qsizetype end = i + 1;
        while (end < limit && (IsStop(m_text[end]) || IsCloser(m_text[end])))
            ++end;
        if (end >= size || IsSpace(m_text[end]))
            return end;
    }
    if (limit >= size)
        return size;
    // A long sentence: cut it at its last space within the bound, else at
    // the bound itself, never between the two halves of a character.
    for (qsizetype i = limit; i > m_pos + 1; --i)
        if (IsSpace(m_text[i - 1]))
            return i;
    if (m_text[limit - 1].isHighSurrogate())
        return limit - 1;
    return limit;
}

bool PhraseCursor::Next(QString* phrase) {
    while (m_pos < m_text.size()) {
        if (IsSpace(m_text[m_pos])) {
            ++m_pos;
            continue;
        }
        const qsizetype end = PhraseEnd();
        QString piece = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        if (!HasWords(piece))
            continue;
        for (QChar& c : piece)
            if (IsSpace(c))
                c = u' ';
        *phrase = piece.simplified();
        return true;
    }
    return false;
}

QString PrimaryLanguage(const QString& language) {
    return language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

bool IsEnglish(const QString& language) {
    return language.isEmpty() || PrimaryLanguage(language) == u"en";
}

QByteArray PlainText(const QString& phrase) {
    const QString decomposed = phrase.normalized(QString::NormalizationForm_KD);
    QByteArray out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(u < 0x20 || u == 0x7F ? ' ' : char(u));
            continue;
        }
        if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accent of a letter before it
        const auto* form = std::find_if(std::begin(kPlainForms), std::end(kPlainForms),
                                        [u](const PlainForm& f) { return f.character == u; });
        out.append(form != std::end(kPlainForms) ? form->plain : " ");
    }
    return QString::fromLatin1(out).simplified().toLatin1();
}

} // namespace Phrases
