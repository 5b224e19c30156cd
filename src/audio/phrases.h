#pragma once

#include <QByteArray>
#include <QString>

// Texts are spoken a phrase at a time: a sentence, or a piece of a long one
// cut at a space, never longer than a bound. Only the phrase being spoken and
// the next one are ever turned into sound, so a text of any length is spoken
// with the same memory, and stopping never waits for more than one phrase.
namespace Phrases {

// The longest phrase, in UTF-16 code units; a digit counts as DigitWeight.
constexpr int MaxPhraseChars = 200;
constexpr int DigitWeight = 4;

// Whether the text has anything to say: a letter or a digit.
bool HasWords(const QString& text);

// Walks a text phrase by phrase. Control characters count as spaces;
// phrases without a letter or digit (punctuation, emoji) are passed over.
class PhraseCursor {
public:
    PhraseCursor() = default;
    explicit PhraseCursor(const QString& text, int maxChars = MaxPhraseChars);

    // The next phrase, trimmed; false when the text is used up.
    bool Next(QString* phrase);
    bool AtEnd() const { return m_pos >= m_text.size(); }

private:
    qsizetype PhraseEnd() const;

    QString m_text;
    qsizetype m_pos = 0;
    int m_max = MaxPhraseChars;
};

// Whether the BCP 47 language tag is English ("en", "en-GB"); an empty tag
// is English too.
bool IsEnglish(const QString& language);
// The language tag's first subtag, in lower case ("pt" for "pt-BR").
QString PrimaryLanguage(const QString& language);

// The phrase as plain ASCII for the built-in English voice: accents are
// dropped ("café" becomes "cafe"), typographic quotes and dashes become their
// plain forms, and whatever has no plain form (other scripts, emoji, control
// characters) becomes a space. Runs of spaces become one.
QByteArray PlainText(const QString& phrase);

} // namespace Phrases
