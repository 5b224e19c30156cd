// The fuzz targets' checks on every input kept under fuzz/corpus: the seeds
// and each input that once broke something. Runs without clang or libFuzzer.

#include "audioline.h"
#include "bussurface.h"
#include "properties.h"

#include <QByteArray>
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Input {
    std::string kind; // the corpus folder: "settings", "colour", "bus" or "audio"
    std::filesystem::path path;
};

// Lists the regular files directly under FUZZ_CORPUS_DIR/kind, skipping subfolders; their order is
// whatever directory_iterator yields, and a missing folder makes it throw.
std::vector<Input> Inputs(const std::string& kind) {
    std::vector<Input> inputs;
    const std::filesystem::path folder = std::filesystem::path(FUZZ_CORPUS_DIR) / kind;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file())
            inputs.push_back({kind, entry.path()});
    }
    return inputs;
}

// gtest accepts only letters, digits and underscores in a parameter's name, so each other byte
// becomes '_': "crash-1a.bin" gives "crash_1a_bin". The cast keeps bytes above 127 from reaching
// isalnum as negative values.
std::string Name(const ::testing::TestParamInfo<Input>& info) {
    std::string name = info.param.path.filename().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// A file that cannot be opened reads as an empty QByteArray, so its check runs on empty input.
QByteArray Read(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SettingsFileInputs : public ::testing::TestWithParam<Input> {};
class ColourTextInputs : public ::testing::TestWithParam<Input> {};

TEST_P(SettingsFileInputs, LoadSaveLoadKeepsValuesAndForeignLines) {
    // Each check returns an empty string when the property holds, else a description of what
    // broke, which the failure shows.
    EXPECT_EQ(FuzzProperties::CheckSettingsFile(Read(GetParam().path)), "");
}

TEST_P(ColourTextInputs, ReadsWithinRangeAndBackAsItself) {
    EXPECT_EQ(FuzzProperties::CheckColourText(Read(GetParam().path)), "");
}

class BusCallInputs : public ::testing::TestWithParam<Input> {};

TEST_P(BusCallInputs, AnsweredAndAnErrorChangesNothing) {
    const QByteArray input = Read(GetParam().path);
    // The decoded call is printed with a failure, beside the check's message.
    EXPECT_EQ(FuzzProperties::CheckBusCall(input), "") << FuzzProperties::DescribeBusCall(input);
}

class AudioLineInputs : public ::testing::TestWithParam<Input> {};

TEST_P(AudioLineInputs, ReadBackAsSentAndWhole) {
    EXPECT_EQ(FuzzProperties::CheckAudioLine(Read(GetParam().path)), "");
}

// One test per corpus file in each folder, named by Name.
INSTANTIATE_TEST_SUITE_P(Corpus, SettingsFileInputs, ::testing::ValuesIn(Inputs("settings")), Name);
INSTANTIATE_TEST_SUITE_P(Corpus, ColourTextInputs, ::testing::ValuesIn(Inputs("colour")), Name);
INSTANTIATE_TEST_SUITE_P(Corpus, BusCallInputs, ::testing::ValuesIn(Inputs("bus")), Name);
INSTANTIATE_TEST_SUITE_P(Corpus, AudioLineInputs, ::testing::ValuesIn(Inputs("audio")), Name);

} // namespace
