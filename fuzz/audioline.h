#pragma once

#include <QByteArray>
#include <string>

// What must hold for what the program and its audio helper say to each other
// (audio/protocol.h), for any input:
//
// - read as a line the helper was sent (up to the first line break), it is
//   no command, or a command whose language, if any, is a tag, and whose own
//   line reads back as the same command;
// - read as a text and a language the program sends (split at the first
//   zero byte, the language first), the line made says the text whole and
//   the language when it is a tag, else none, in one line the helper reads
//   back as just that; likewise for a sound's folder and name;
// - cut into lines as they come through the pipe, every line is whole and
//   nothing is lost.
namespace FuzzProperties {

// Empty text when everything held, else what broke.
std::string CheckAudioLine(const QByteArray& input);

} // namespace FuzzProperties
