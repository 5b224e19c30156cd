#pragma once

#include <QString>

// Sound and speech need the multimedia and speech libraries, which are large.
// They live in a plug-in that is loaded when the first sound or text comes,
// so the program starts and waits light.
struct AudioFunctions {
    // Plays "<name>.aiff" from the folder at the volume (the desktop's alert
    // sound when there is no such sound), and returns while it plays.
    void (*playFrom)(const QString& folder, const QString& name, int volume);
    // Speaks the text after any text still being spoken.
    void (*speak)(const QString& text);
};

namespace AudioPlugin {
// The plug-in's functions, loaded at the first call; nullptr when the
// plug-in cannot be loaded.
const AudioFunctions* Functions();
// For programs that link the sound and speech code themselves.
void UseLinked(const AudioFunctions* functions);
// Where the plug-in is looked for.
QString Path();
} // namespace AudioPlugin
