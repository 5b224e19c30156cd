// libFuzzer target: the lines the program and its audio helper exchange.

#include "audioline.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string broken = FuzzProperties::CheckAudioLine(input);
    if (!broken.empty()) {
        std::fprintf(stderr, "audio line: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
