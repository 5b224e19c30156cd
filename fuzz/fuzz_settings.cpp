// libFuzzer target: the settings file's reader and writer.

#include "properties.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArray file =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string broken = FuzzProperties::CheckSettingsFile(file);
    if (!broken.empty()) {
        std::fprintf(stderr, "settings file: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
