// libFuzzer target: the lines the program and its audio helper exchange.

#include "audioline.h"
#include "runcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    return FuzzProperties::RunCheck("audio line", data, size, FuzzProperties::CheckAudioLine);
}
