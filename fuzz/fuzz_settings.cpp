// libFuzzer target: the settings file's reader and writer.

#include "properties.h"
#include "runcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    return FuzzProperties::RunCheck("settings file", data, size, FuzzProperties::CheckSettingsFile);
}
