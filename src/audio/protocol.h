#pragma once

// What the program and its audio helper (audio/helper/main.cpp) say to each
// other. The program writes the helper one command a line on its standard
// input:
//
//   sound <volume> <folder> <name>   plays "<name>.aiff" from the folder at
//                                    the volume, a whole number: 0 to 100,
//                                    or -1 for the file as it is
//   say <text> [<language>]          speaks the text after any before it
//
// with the folder, name and text in Base64 (of UTF-8), and the language a
// tag as IsLanguageTag() takes it ("de", "pt-BR"); without one the text is
// English. A text in another language is spoken only by a voice for that
// language: the built-in voice speaks English alone. A line that is none of
// these is passed over.
//
// The helper answers a line at a time on its standard output:
//
//   beep             the alert sound cannot be played: the program asks its
//                    window system for one
//   idle             nothing plays or waits any more
//   voice <engine>   the text now heard is spoken by another engine than the
//                    one before: "speechd" (the desktop's speech service) or
//                    "built-in" (the built-in English voice); a word without
//                    spaces. The program itself does nothing with it; it
//                    tells whoever watches the helper which voice is heard.
//
// The helper ends at once, stopping whatever plays, when its input closes.
//
// Both sides make and read their lines here alone, and the header needs Qt
// Core only: the program includes it without linking the audio library.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace AudioProtocol {

// Commands, program to helper.
inline constexpr char kSound[] = "sound";
inline constexpr char kSay[] = "say";
// Answers, helper to program.
inline constexpr char kBeep[] = "beep";
inline constexpr char kIdle[] = "idle";
inline constexpr char kVoice[] = "voice";

// The one rule for a language tag, on both sides: subtags of 1 to 8 ASCII
// letters or digits joined by hyphens, the first of letters alone ("de",
// "pt-BR", "zh-Hant-TW", "es-419"). A tag needs no more to travel in a line;
// which voice, if any, speaks it is the helper's business.
inline bool IsLanguageTag(QStringView tag) {
    qsizetype start = 0; // of the subtag being read
    for (qsizetype i = 0; i <= tag.size(); ++i) {
        const bool end = i == tag.size() || tag[i] == u'-';
        const qsizetype length = i - start;
        if (end && (length < 1 || length > 8))
            return false;
        if (end) {
            start = i + 1;
            continue;
        }
        const char16_t c = tag[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && start > 0))
            return false;
    }
    return true;
}

inline QByteArray Field(const QString& text) {
    return text.toUtf8().toBase64();
}

// "sound <volume> <folder> <name>\n"
inline QByteArray SoundLine(const QString& folder, const QString& name, int volume) {
    return kSound + (' ' + QByteArray::number(volume)) + ' ' + Field(folder) + ' ' + Field(name) +
           '\n';
}

// "say <text> [<language>]\n". A language that is not a tag would break the
// line: it is left out, and the text goes as English.
inline QByteArray SayLine(const QString& text, const QString& language = QString()) {
    QByteArray line = kSay + (' ' + Field(text));
    if (!language.isEmpty() && IsLanguageTag(language))
        line += ' ' + language.toLatin1();
    return line + '\n';
}

// A command as the helper reads it.
struct Command {
    enum Kind { None, Sound, Say };
    Kind kind = None; // None: not a command
    int volume = 0;   // Sound
    QString folder;   // Sound
    QString name;     // Sound
    QString text;     // Say
    QString language; // Say; empty for English

    bool operator==(const Command& other) const {
        return kind == other.kind && volume == other.volume && folder == other.folder &&
               name == other.name && text == other.text && language == other.language;
    }
};

namespace Detail {

// A Base64 field read strictly: false when it is not Base64.
inline bool ReadField(const QByteArray& field, QString* text) {
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    *text = QString::fromUtf8(*decoded);
    return true;
}

inline Command ReadSound(const QList<QByteArray>& fields) {
    Command command;
    bool number = false;
    command.volume = fields.size() == 4 ? fields[1].toInt(&number) : 0;
    if (!number || !ReadField(fields[2], &command.folder) || !ReadField(fields[3], &command.name))
        return Command();
    command.kind = Command::Sound;
    return command;
}

inline Command ReadSay(const QList<QByteArray>& fields) {
    Command command;
    if (fields.size() != 2 && fields.size() != 3)
        return command;
    if (fields.size() == 3) {
        command.language = QString::fromLatin1(fields[2]);
        if (!IsLanguageTag(command.language))
            return Command();
    }
    if (!ReadField(fields[1], &command.text))
        return Command();
    command.kind = Command::Say;
    return command;
}

} // namespace Detail

// Reads a command line, without its line break; kind None when the line is
// not one of the commands above, or one of its fields is not as told there.
inline Command Parse(const QByteArray& line) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields[0] == kSound)
        return Detail::ReadSound(fields);
    if (fields[0] == kSay)
        return Detail::ReadSay(fields);
    return Command();
}

// The line that gives the command, line break included.
inline QByteArray Line(const Command& command) {
    switch (command.kind) {
    case Command::Sound:
        return SoundLine(command.folder, command.name, command.volume);
    case Command::Say:
        return SayLine(command.text, command.language);
    case Command::None:
        break;
    }
    return QByteArray();
}

inline QByteArray BeepLine() {
    return QByteArray(kBeep) + '\n';
}

inline QByteArray IdleLine() {
    return QByteArray(kIdle) + '\n';
}

// "voice <engine>\n"
inline QByteArray VoiceLine(const QString& engine) {
    return kVoice + (' ' + engine.toUtf8()) + '\n';
}

// An answer as the program reads it.
struct Answer {
    enum Kind { Other, Beep, Idle, Voice };
    Kind kind = Other;
    QString engine; // Voice
};

// Reads an answer line, without its line break.
inline Answer ParseAnswer(const QByteArray& line) {
    if (line == kBeep)
        return {Answer::Beep, QString()};
    if (line == kIdle)
        return {Answer::Idle, QString()};
    const QByteArray voice = QByteArray(kVoice) + ' ';
    if (line.startsWith(voice))
        return {Answer::Voice, QString::fromUtf8(line.mid(voice.size()))};
    return {};
}

// Takes each whole line from the front of the buffer, without its line
// break, and leaves an unfinished one in it.
inline QList<QByteArray> TakeLines(QByteArray* buffer) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end; (end = buffer->indexOf('\n', start)) >= 0; start = end + 1)
        lines.append(buffer->mid(start, end - start));
    buffer->remove(0, start);
    if (buffer->isEmpty())
        buffer->squeeze();
    return lines;
}

} // namespace AudioProtocol
