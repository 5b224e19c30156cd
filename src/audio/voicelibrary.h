#pragma once

#include <QString>

extern "C" {
#include <flite/flite.h>
}

// The built-in voice's library (flite with its US English female voice),
// loaded the first time the voice is wanted rather than linked: the voice is
// optional. Without it sound plays as ever, the speech service speaks as
// ever, and a text the service cannot speak is not heard.
struct VoiceLibrary {
    int (*init)();
    cst_voice* (*registerVoice)(const char* voxdir);
    cst_audio_streaming_info* (*newStreamingInfo)();
    cst_val* (*streamingInfoValue)(const cst_audio_streaming_info* info);
    void (*setFeature)(cst_features* features, const char* name, const cst_val* value);
    cst_wave* (*textToWave)(const char* text, cst_voice* voice);
    void (*deleteWave)(cst_wave* wave);

    // The voice's library; it brings the rest of flite with it.
    static constexpr const char* DefaultFile = "libflite_cmu_us_slt.so.1";
    // The library in the file, loaded on first use and kept; nullptr, with
    // one line on standard error the first time, when the file or one of
    // the functions above is missing. Safe to call from any thread.
    static const VoiceLibrary* Open(const QString& file);
    // Open(DefaultFile).
    static const VoiceLibrary* Default();
};
