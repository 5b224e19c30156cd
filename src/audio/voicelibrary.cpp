#include "audio/voicelibrary.h"

#include <QFile>

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

namespace {

template <typename Function> bool Find(void* handle, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(dlsym(handle, name));
    return *function != nullptr;
}

std::optional<VoiceLibrary> Load(const QString& file) {
    // Local: the voice's symbols stay out of the way of every other library.
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr,
                     "orvanti-dozel-audio: no built-in voice (%s); texts the speech service "
                     "cannot speak are not heard\n",
                     dlerror());
        return std::nullopt;
    }
    VoiceLibrary library{};
    // dlsym on the voice's handle also searches the libraries it needs.
    if (Find(handle, "flite_init", &library.init) &&
        Find(handle, "register_cmu_us_slt", &library.registerVoice) &&
        Find(handle, "new_audio_streaming_info", &library.newStreamingInfo) &&
        Find(handle, "audio_streaming_info_val", &library.streamingInfoValue) &&
        Find(handle, "feat_set", &library.setFeature) &&
        Find(handle, "flite_text_to_wave", &library.textToWave) &&
        Find(handle, "delete_wave", &library.deleteWave))
        return library; // kept loaded for the rest of the process
    std::fprintf(stderr, "orvanti-dozel-audio: no built-in voice (%s is not the voice's library)\n",
                 QFile::encodeName(file).constData());
    dlclose(handle);
    return std::nullopt;
}

} // namespace

const VoiceLibrary* VoiceLibrary::Open(const QString& file) {
    static std::mutex lock;
    // Each file is tried once; what was loaded stays loaded.
    static std::map<QString, std::optional<VoiceLibrary>> opened;
    std::lock_guard<std::mutex> guard(lock);
    auto found = opened.find(file);
    if (found == opened.end())
        found = opened.emplace(file, Load(file)).first;
    return found->second ? &*found->second : nullptr;
}

const VoiceLibrary* VoiceLibrary::Default() {
    return Open(QString::fromLatin1(DefaultFile));
}
