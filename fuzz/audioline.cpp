/*
 * Checks one fuzz input against the line protocol three ways and returns the first rule broken, or
 * empty text: the first line as a received command, the input split at its first zero byte as a
 * sent language and text, and the whole input as cut into lines.
 */
#include "audioline.h"

#include "audio/protocol.h"

#include <QString>

namespace FuzzProperties {

namespace {

using AudioProtocol::Command;

// Whether the line is one line ending in its break, and reads as the command.
bool SaysOnce(const QByteArray& line, const Command& command) {
    // Exactly one break, at the end: a text whose break reached the line unchanged would make two
    // lines and fail here.
    return line.endsWith('\n') && line.count('\n') == 1 &&
           AudioProtocol::Parse(line.chopped(1)) == command;
}

std::string CheckReceived(const QByteArray& line) {
    const Command command = AudioProtocol::Parse(line);
    // A line that is no command is not a failure; there is nothing to read back.
    if (command.kind == Command::None)
        return {};
    if (command.kind == Command::Say && !command.language.isEmpty() &&
        !AudioProtocol::IsLanguageTag(command.language))
        return "a command was read with a language that is no tag";
    if (!SaysOnce(AudioProtocol::Line(command), command))
        return "a command read does not read back from its own line";
    return {};
}

std::string CheckSent(const QString& first, const QString& second) {
    // Text goes as UTF-8: what it cannot say (a lone surrogate) it replaces.
    const QString text = QString::fromUtf8(second.toUtf8());
    Command say;
    say.kind = Command::Say;
    say.text = text;
    // The expected language is the given one only when it is a tag, else empty.
    say.language = AudioProtocol::IsLanguageTag(first) ? first : QString();
    if (!SaysOnce(AudioProtocol::SayLine(second, first), say))
        return "a text sent does not reach the helper whole, in its language or English";
    Command sound;
    sound.kind = Command::Sound;
    // A volume taken from the input: a two-letter language gives 1, an empty one -1.
    sound.volume = int(first.size()) - 1;
    sound.folder = QString::fromUtf8(first.toUtf8());
    sound.name = text;
    if (!SaysOnce(AudioProtocol::SoundLine(first, second, sound.volume), sound))
        return "a sound sent does not reach the helper as sent";
    return {};
}

std::string CheckCut(const QByteArray& input) {
    QByteArray buffer = input;
    const QList<QByteArray> lines = AudioProtocol::TakeLines(&buffer);
    QByteArray joined;
    for (const QByteArray& line : lines) {
        if (line.contains('\n'))
            return "a line taken holds a line break";
        joined += line + '\n';
    }
    // For example "a\nb" must give the line "a" and leave "b", which rejoin to the input.
    if (buffer.contains('\n') || joined + buffer != input)
        return "lines taken and what is left are not the input";
    return {};
}

} // namespace

std::string CheckAudioLine(const QByteArray& input) {
    const qsizetype end = input.indexOf('\n');
    // Only up to the first break, or the whole input when it has none.
    std::string broken = CheckReceived(end < 0 ? input : input.left(end));
    if (!broken.empty())
        return broken;
    const qsizetype split = input.indexOf('\0');
    // With no zero byte there is no language, and the whole input is the text.
    broken = split < 0 ? CheckSent(QString(), QString::fromUtf8(input))
                       : CheckSent(QString::fromUtf8(input.left(split)),
                                   QString::fromUtf8(input.mid(split + 1)));
    if (!broken.empty())
        return broken;
    return CheckCut(input);
}

} // namespace FuzzProperties
