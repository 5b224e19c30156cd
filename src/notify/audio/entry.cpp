#include "notify/audio/entry.h"

#include "notify/audio/sound.h"
#include "notify/audio/speech.h"
#include "notify/audioplugin.h"

namespace {

void Speak(const QString& text) {
    if (SpeechQueue* speech = SpeechQueue::Instance())
        speech->Say(text);
}

const AudioFunctions kFunctions{&Sound::PlayFrom, &Speak};

} // namespace

const AudioFunctions* LinkedAudioFunctions() {
    return &kFunctions;
}

// What the program looks up when it loads the plug-in.
extern "C" Q_DECL_EXPORT const AudioFunctions* orvanti_audio_functions() {
    return &kFunctions;
}
