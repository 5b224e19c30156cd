#pragma once

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzProperties {

// Runs a check on libFuzzer's input. A check that broke aborts, after saying
// what broke: libFuzzer reports that as a crash and keeps the input.
inline int RunCheck(const char* what, const unsigned char* data, size_t size,
                    std::string (*check)(const QByteArray&)) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string broken = check(input);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", what, broken.c_str());
        std::abort();
    }
    return 0;
}

} // namespace FuzzProperties
