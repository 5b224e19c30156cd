#pragma once

#include <QColor>
#include <QString>

// The text form of a colour, as the settings store the message colours and
// as the colour well drags and drops it: "#" and two upper-case hexadecimal
// digits each for red, green and blue, for example "#81EEFF".
namespace ColourText {

// The text form of a colour: "#RRGGBB", upper case.
QString Write(const QColor& colour);
// Reads a colour's text form. The first "#" is removed wherever it stands;
// then hexadecimal digits are read from the start up to the first other
// character, at most six of them (more are ignored, so every component stays
// within 0..255). No digit at the start gives black; fewer than six digits
// read as a smaller number ("#FF" is blue 255).
QColor Read(const QString& text);
// Red, green and blue from red * 65536 + green * 256 + blue; values outside
// 0..0xFFFFFF are held to that range.
QColor FromInteger(int value);

} // namespace ColourText
