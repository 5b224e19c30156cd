#pragma once

#include <QByteArray>
#include <string>

// What must hold for any input of the two text readers the program trusts
// least: the settings file and the colour well's text form. Each check
// answers with an empty text when everything holds, else with what broke.
// The fuzz targets and the ordinary test suite run the same checks.
namespace FuzzProperties {

// For any file: reading every key, storing the values read and reading again
// gives the same values; every line that the store does not own is kept byte
// for byte, its ending included; storing the same again changes nothing; a
// new value (taken from the input) stored into one key reads back as stored
// and leaves every other line alone.
std::string CheckSettingsFile(const QByteArray& file);

// For any text: the colour read is within range and agrees with the rule
// (first "#" removed, up to six hexadecimal digits from the start); its text
// form is "#RRGGBB" and reads back as the same colour; a well given the text
// shows that colour.
std::string CheckColourText(const QByteArray& text);

} // namespace FuzzProperties
