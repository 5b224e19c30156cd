// The settings file: reading and storing keys, and surviving bad files.

#include "settings/preferenceswindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "settings/prefstore.h"
#include "support/findcontrol.h"
#include "support/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace TestSupport;
using SupPrefs::GetPref;
using SupPrefs::PutPref;

namespace {

// Every test in this file runs between two calls to ResetSettings, so a case starts from the state
// the first test checks (no settings file name, no file) and leaves nothing for the next.
class Prefs : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
};

// Pins the store's lazy behaviour: with no file, PrefFileName is empty and a read gives empty text
// rather than failing, and the first PutPref is what creates the file and makes PrefFileName name
// it.
TEST_F(Prefs, WithoutAFileNothingIsStoredAndTheFirstPutCreatesOneLine) {
    EXPECT_EQ(PrefFileName(), QString());
    EXPECT_EQ(GetPref(QStringLiteral("WorkMins")), QString());
    // Reading makes the folder, though it writes no file.
    EXPECT_TRUE(QFileInfo(ConfigHome() + QStringLiteral("/Orvanti")).isDir());
    // A read may make the folder, yet the file itself appears only when something is stored.
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));

    PutPref(QStringLiteral("WorkMins"), QStringLiteral("45"));
    EXPECT_EQ(PrefFileName(), SettingsFile());
    // One key into a missing file gives key, '=', value and a newline, with nothing before or
    // after it.
    EXPECT_EQ(ReadSettings(), QByteArray("WorkMins=45\n"));
}

// Compared as exact bytes, so adding, dropping or reordering a default breaks this test; every
// line ends in a newline, the last included, and an empty default such as BreakCustom keeps its
// '='.
TEST_F(Prefs, FirstRunDefaultsAreTheTwentyFiveLinesInOrder) {
    PrefKeys::WriteFirstRunDefaults();
    EXPECT_EQ(ReadSettings(), QByteArray("FirstTime=True\nShowPrefsOnStart=True\n"
                                         "AddToLogInItems=False\nWorkMins=60\nBreakMins=15\n"
                                         "PostponeMins=5\nPlayBreakSound=True\nBreakCustom=\n"
                                         "BreakSpeak=True\nBreakSound=Tink\nBreakVolume=50\n"
                                         "BreakMsg=True\nBreakMsgHasColour=False\n"
                                         "BreakMsgColour=#81EEFF\nPlayWorkSound=True\n"
                                         "WorkCustom=\nWorkSpeak=True\nWorkSound=Tink\n"
                                         "WorkVolume=50\nWorkMsg=True\nWorkMsgHasColour=False\n"
                                         "WorkMsgColour=#32C23C\nIdle=False\nIdleMins=10\n"
                                         "IdleOption=0\n"));
}

// A file as it stands, one key stored into it, and what the file and a read
// of that key then give.
struct PutCase {
    // Also the test name's suffix, through the lambda that ends the instantiation, so it must be
    // letters, digits or underscores and unique among the cases.
    const char* name;
    // Exact starting bytes; a case holding a NUL builds them with an explicit length, as the
    // binary case does.
    QByteArray before;
    QString key;
    QString value;
    QByteArray after;
    // Null means the read must give back value; the line-break case needs "one two" because
    // storing turns the break into a space.
    const char* readBack = nullptr; // when it differs from value
};

class PutPrefCases : public Prefs, public ::testing::WithParamInterface<PutCase> {};

// Three checks per case: the file's bytes, what GetPref then reads for the key, and that the
// folder holds a single file, so a temporary copy left by the rewrite fails.
TEST_P(PutPrefCases, StoresTheKeyAndKeepsEverythingElse) {
    const PutCase& c = GetParam();
    // Written raw rather than through PutPref, so a case can start from lines the store would
    // never write.
    WriteSettings(c.before);
    PutPref(c.key, c.value);
    EXPECT_EQ(ReadSettings(), c.after);
    EXPECT_EQ(GetPref(c.key), c.readBack ? QString::fromUtf8(c.readBack) : c.value);
    // Nothing is left beside the file after the rewrite.
    EXPECT_EQ(QDir(ConfigHome() + QStringLiteral("/Orvanti")).entryList(QDir::Files).size(), 1);
}

// Between them the cases fix how a rewrite behaves: the key matches case-insensitively and keeps
// its spelling in the file, only the first matching line changes, an unknown key is appended, CR
// LF and extra carriage returns stay on their lines, a last line without a newline gets one before
// the appended key, bytes that are not UTF-8 are copied unchanged, and a line break inside a value
// becomes a space so one key stays one line.
INSTANTIATE_TEST_SUITE_P(
    Files, PutPrefCases,
    ::testing::Values(
        PutCase{"ExistingKeyKeepsItsPlace", "A=1\nWorkMins=60\nB=2\n", "WorkMins", "90",
                "A=1\nWorkMins=90\nB=2\n"},
        PutCase{"KeyKeepsTheCaseItHasInTheFile", "workmins=60\n", "WorkMins", "5", "workmins=5\n"},
        PutCase{"NewKeyGoesAtTheEnd", "A=1\n", "WorkMins", "60", "A=1\nWorkMins=60\n"},
        PutCase{"OnlyTheFirstMatchingLineChanges", "WorkMins=1\nWORKMINS=2\n", "WorkMins", "3",
                "WorkMins=3\nWORKMINS=2\n"},
        PutCase{"EmptyValueEndsWithEquals", "A=1\n", "WorkCustom", "", "A=1\nWorkCustom=\n"},
        PutCase{"ValueWithEqualsSurvivesWhole", "", "WorkCustom", "a=b=c", "WorkCustom=a=b=c\n"},
        PutCase{"LineWithoutEqualsIsKeptAndOthersStored", "junk line\nWorkMins=60\n", "WorkMins",
                "30", "junk line\nWorkMins=30\n"},
        PutCase{"CrLfLinesKeepTheirEndings", "A=1\r\nWorkMins=60\r\n", "WorkMins", "20",
                "A=1\r\nWorkMins=20\r\n"},
        PutCase{"ForeignLineEndingInCarriageReturnsKeepsThem", "Note=x\r\r\r\nWorkMins=60\n",
                "WorkMins", "20", "Note=x\r\r\r\nWorkMins=20\n"},
        PutCase{"CarriageReturnsBeforeTheEndAreNotPartOfTheValue", "WorkCustom=hi\r\r\n",
                "WorkMins", "5", "WorkCustom=hi\r\r\nWorkMins=5\n"},
        PutCase{"SameValueLeavesItsLineAsItIs", QByteArray("WorkCustom=\xff\n"), "WorkCustom",
                QString::fromUtf8("\xef\xbf\xbd"), QByteArray("WorkCustom=\xff\n")},
        PutCase{"LastLineWithoutTerminator", "A=1\nB=2", "C", "3", "A=1\nB=2\nC=3\n"},
        PutCase{"BinaryJunkAndInvalidUtf8AreKeptByteForByte",
                QByteArray("\x00\xff\xfe=\x80\nWorkMins=60\n", 18), "WorkMins", "61",
                QByteArray("\x00\xff\xfe=\x80\nWorkMins=61\n", 18)},
        PutCase{"LineBreaksInAValueCannotSplitTheLine", "", "WorkCustom", "one\ntwo",
                "WorkCustom=one two\n", "one two"},
        PutCase{"EmptyFile", "", "A", "1", "A=1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads of one key from a file as it stands.
struct GetCase {
    const char* name;
    QByteArray file;
    QString key;
    QString expected;
};

class GetPrefCases : public Prefs, public ::testing::WithParamInterface<GetCase> {};

TEST_P(GetPrefCases, ReadsTheFirstMatchingLine) {
    const GetCase& c = GetParam();
    WriteSettings(c.file);
    EXPECT_EQ(GetPref(c.key), c.expected);
}

// The read rules these cases fix: keys match whatever their case, the first matching line wins,
// the key is all text before the first '=' so WorkMinsX does not answer for WorkMins, lines
// without '=' are passed over, the value is everything after the first '=' with its spaces and
// further '=' signs, a trailing CR is dropped, and a two-million-byte line ahead of the key does
// not hide it.
INSTANTIATE_TEST_SUITE_P(
    Files, GetPrefCases,
    ::testing::Values(GetCase{"CaseInsensitiveKey", "WorkMins=60\n", "workmins", "60"},
                      GetCase{"FirstLineWins", "A=1\na=2\n", "A", "1"},
                      GetCase{"MissingKey", "A=1\n", "B", ""},
                      GetCase{"KeyIsTheWholeTextBeforeEquals", "WorkMinsX=1\n", "WorkMins", ""},
                      GetCase{"LineWithoutEqualsIsPassedOver", "WorkMins\nWorkMins=7\n", "WorkMins",
                              "7"},
                      GetCase{"ValueWithEquals", "WorkCustom=x = y\n", "WorkCustom", "x = y"},
                      GetCase{"CrLf", "WorkMins=60\r\n", "WorkMins", "60"},
                      GetCase{"Utf8Value", "WorkCustom=Pause \xc3\xa0 l'ombre\n", "WorkCustom",
                              QString::fromUtf8("Pause \xc3\xa0 l'ombre")},
                      GetCase{"VeryLongLineBeforeTheKey",
                              QByteArray(2'000'000, 'x') + "\nWorkMins=9\n", "WorkMins", "9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prefs, AFolderInPlaceOfTheFileReadsEmptyAndIsNotReplaced) {
    // mkpath on the file's own path makes a folder with that name, which the store can neither
    // read as a file nor replace.
    QDir().mkpath(SettingsFile());
    EXPECT_EQ(GetPref(QStringLiteral("WorkMins")), QString());
    // 60 is also WorkMins' fallback, so the Number check cannot tell a stored 60 from none; the
    // isDir check is what shows the folder was not replaced.
    PutPref(QStringLiteral("WorkMins"), QStringLiteral("60"));
    EXPECT_TRUE(QFileInfo(SettingsFile()).isDir());
    EXPECT_EQ(PrefKeys::Number("WorkMins"), 60); // the fallback
}

// A store that fails is told once, after the step that stored; by then a
// store that succeeded has written everything waiting, and there is nothing
// left to tell.
TEST_F(Prefs, AFailedStoreIsToldUnlessALaterStoreHealedItFirst) {
    // One body run twice: the failing puts alone, then the same failing puts followed by one that
    // succeeds once the blocking folder is gone.
    for (const bool healed : {false, true}) {
        // The fixture resets only around the whole test, so each pass resets here and the second
        // starts without the first pass's folder.
        ResetSettings();
        RecordingNotifications notes;
        QDir().mkpath(SettingsFile()); // a folder where the file belongs
        EXPECT_FALSE(PutPref(QStringLiteral("WorkMins"), QStringLiteral("30")));
        EXPECT_FALSE(PutPref(QStringLiteral("BreakMins"), QStringLiteral("5")));
        if (healed) {
            QDir(SettingsFile()).removeRecursively();
            EXPECT_TRUE(PutPref(QStringLiteral("PostponeMins"), QStringLiteral("7")));
            // The one put that works writes all three keys in the order they were put, so values
            // from failed puts are held and reach the file with it.
            EXPECT_EQ(ReadSettings(), QByteArray("WorkMins=30\nBreakMins=5\nPostponeMins=7\n"));
        }
        const auto told = [&] {
            return notes.calls.filter(QStringLiteral("NotifyUser")).size();
        };
        if (healed) {
            // The notice comes after the storing step rather than inside PutPref, so pending
            // events run first; without this a count of zero would prove nothing.
            QCoreApplication::processEvents();
            EXPECT_EQ(told(), 0);
        } else {
            // Two failed puts must give exactly one notice within five seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return told() == 1; }, 5000));
            EXPECT_TRUE(notes.calls.first().contains(QStringLiteral("could not be saved")));
        }
    }
}

// A file the process cannot open must read as empty and keep its bytes through a put.
TEST_F(Prefs, AnUnreadableFileIsLeftAlone) {
    WriteSettings("WorkMins=90\n");
    QFile::setPermissions(SettingsFile(), QFileDevice::Permissions());
    QFile probe(SettingsFile());
    // A process that can still open the file, such as one with administrator rights, would make
    // the checks meaningless.
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(GetPref(QStringLiteral("WorkMins")), QString());
    PutPref(QStringLiteral("WorkMins"), QStringLiteral("30"));
    QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadSettings(), QByteArray("WorkMins=90\n"));
}

TEST_F(Prefs, RewritesInARowKeepForeignLinesByteForByte) {
    // Lines the store does not own: a comment with extra carriage returns, a line without '=', an
    // empty line, a lower-case key ending in CR LF, and a line whose key is empty.
    const QByteArray foreign = "# kept\r\r\nno equals sign\n\nworkmins=1\r\n=\r\n";
    WriteSettings(foreign);
    // Ten rewrites in a row ending at 14 and 24: workmins is rewritten in place keeping its
    // spelling and CR LF, while BreakMins is appended once with a plain newline and then rewritten
    // where it stands.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(PutPref(QStringLiteral("WorkMins"), QString::number(10 + i)));
        ASSERT_TRUE(PutPref(QStringLiteral("BreakMins"), QString::number(20 + i)));
    }
    EXPECT_EQ(ReadSettings(),
              QByteArray("# kept\r\r\nno equals sign\n\nworkmins=14\r\n=\r\nBreakMins=24\n"));
}

// RemoveLeftovers deletes files named the settings file plus ".saving-" plus six letters or digits
// and returns how many it removed; the near misses below stay.
TEST_F(Prefs, LeftoversOfAKilledSaveGoAndNothingElse) {
    WriteSettings("WorkMins=60\n");
    const QString file = SettingsFile();
    const QString folder = QFileInfo(file).absolutePath();
    const QStringList leftovers = {file + QStringLiteral(".saving-Ab12Cd"),
                                   file + QStringLiteral(".saving-000000")};
    // Near misses: another suffix, four and seven characters, a character that is neither letter
    // nor digit, and another file's name in the same folder.
    const QStringList kept = {
        file + QStringLiteral(".backup"), file + QStringLiteral(".saving-Ab12"),
        file + QStringLiteral(".saving-Ab12Cde"), file + QStringLiteral(".saving-Ab12C!"),
        folder + QStringLiteral("/other.prefs.saving-Ab12Cd")};
    for (const QString& path : leftovers + kept) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("WorkMins=1\n");
    }
    // A link that looks like one is not followed nor removed.
    const QString link = file + QStringLiteral(".saving-Link00");
    // Its name fits the pattern exactly, so only its being a link sets it apart; it points at a
    // kept file, and both must remain.
    ASSERT_TRUE(QFile::link(kept.first(), link));

    // Two, not three: the link is neither removed nor counted.
    EXPECT_EQ(SupPrefs::RemoveLeftovers(), 2);
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept + QStringList{link, file})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(ReadSettings(), QByteArray("WorkMins=60\n"));
}

// A ".exe" ending in any letter case and a ".Debug" ending are dropped, one of each in either
// order, so debug and release builds share one settings file; spaces in the name stay.
TEST(PrefFileNameTest, DebugAndExeEndingsShareTheFile) {
    struct {
        const char* exe;
        const char* cleaned;
    } cases[] = {
        {"orvanti-dozel", "orvanti-dozel"},
        {"orvanti-dozel.Debug", "orvanti-dozel"},
        {"orvanti-dozel.exe", "orvanti-dozel"},
        {"Orvanti Dozel.EXE", "Orvanti Dozel"},
        {"a.exe.Debug", "a"},
        {"a.Debug.exe", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SupPrefs::CleanExecutableName(QLatin1String(c.exe)), QLatin1String(c.cleaned))
            << c.exe;
}

// Flag is true only for "true" in any letter case, so "yes" and "1" read false; WorkMins keeps 1
// to 600 else 60 ("601" gives 60, "600" stays) and PostponeMins keeps 1 to 60 else 5 ("60" stays,
// "61" gives 5).
TEST_F(Prefs, FlagsAndNumbersReadAsTheKeyTableSays) {
    struct {
        const char* text;
        bool flag;
        int workMins;
        int postponeMins;
    } cases[] = {
        {"True", true, 60, 5}, {"TRUE", true, 60, 5},  {"true", true, 60, 5}, {"yes", false, 60, 5},
        {"1", false, 1, 1},    {"", false, 60, 5},     {"abc", false, 60, 5}, {"0", false, 60, 5},
        {"601", false, 60, 5}, {"600", false, 600, 5}, {"60", false, 60, 60}, {"61", false, 61, 5},
        {"-5", false, 60, 5},
    };
    for (const auto& c : cases) {
        const QString text = QLatin1String(c.text);
        WriteSettings("Idle=" + text.toUtf8() + "\nWorkMins=" + text.toUtf8() +
                      "\nPostponeMins=" + text.toUtf8() + "\n");
        EXPECT_EQ(PrefKeys::Flag("Idle"), c.flag) << c.text;
        EXPECT_EQ(PrefKeys::Number("WorkMins"), c.workMins) << c.text;
        EXPECT_EQ(PrefKeys::Number("PostponeMins"), c.postponeMins) << c.text;
    }
}

// A number is the leading decimal number of its text with the fraction
// dropped; then each key's range and fallback apply, read through the key
// table as the program reads them.
TEST_F(Prefs, NumbersReadTheirLeadingDecimalNumber) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct {
        const char* text;
        int number;   // ToNumber
        int workMins; // 1 to 600, else 60
        int volume;   // 0 to 100, else 50
        int idleMins; // 1 to 60, else 10
    } cases[] = {
        {"60", 60, 60, 60, 60},
        {" 7", 7, 7, 7, 7},
        {"\t 7 ", 7, 7, 7, 7},
        {"60abc", 60, 60, 60, 60},
        {"12.5", 12, 12, 12, 12},
        {"12.9", 12, 12, 12, 12},
        {"-5", -5, 60, 50, 10},
        {"-0.5", 0, 60, 0, 10},
        {"+8", 8, 8, 8, 8},
        {"abc", 0, 60, 0, 10},
        {"", 0, 60, 0, 10},
        {".5", 0, 60, 0, 10},
        {"5.", 5, 5, 5, 5},
        {"1e3", 1000, 60, 50, 10},
        {"1E2", 100, 100, 100, 10},
        {"2.5e1", 25, 25, 25, 25},
        {"250e-1", 25, 25, 25, 25},
        {"3e", 3, 3, 3, 3},
        {"3e+", 3, 3, 3, 3},
        {"0x10", 0, 60, 0, 10},
        {"1,5", 1, 1, 1, 1},
        {"inf", 0, 60, 0, 10},
        {"1e9", 1000000000, 60, 50, 10},
        {"1e999999999", kMax, 60, 50, 10},
        {"1e-999999999", 0, 60, 0, 10},
        {"2147483647", kMax, 60, 50, 10},
        {"2147483648", kMax, 60, 50, 10},
        {"4294967356", kMax, 60, 50, 10}, // 2^32 + 60 must not wrap round to 60
        {"99999999999", kMax, 60, 50, 10},
        {"-99999999999", kMin, 60, 50, 10},
        {"000000000000000042", 42, 42, 42, 42},
    };
    // Worked cases: "2.5e1" and "250e-1" read 25, inside every range; "1e3" reads 1000, above each
    // maximum, so each key falls back; "-0.5" reads 0, which only the volume's 0 to 100 accepts;
    // "0x10" stops at the x and reads 0.
    for (const auto& c : cases) {
        const QByteArray text(c.text);
        EXPECT_EQ(PrefKeys::ToNumber(QString::fromUtf8(text)), c.number) << c.text;
        WriteSettings("WorkMins=" + text + "\nWorkVolume=" + text + "\nIdleMins=" + text + "\n");
        EXPECT_EQ(PrefKeys::Number("WorkMins"), c.workMins) << c.text;
        EXPECT_EQ(PrefKeys::Number("WorkVolume"), c.volume) << c.text;
        EXPECT_EQ(PrefKeys::Number("IdleMins"), c.idleMins) << c.text;
    }
}

// A file that grew to tens of megabytes (a script gone wrong, say) must
// neither keep the preferences window from opening nor keep Apply from
// reaching the file. Its own lines stay; the program's keys may stand above
// them or below.
struct BigFileCase {
    const char* name;
    bool keysFirst;
};

class BigFile : public Prefs, public ::testing::WithParamInterface<BigFileCase> {};

TEST_P(BigFile, TheWindowOpensAndApplyStoresTheChange) {
    QByteArray filler;
    // Lines keyed Note0, Note1 and so on, none a key the program uses, so every filler line is
    // foreign and must be kept.
    for (int i = 0; filler.size() < 20 * 1024 * 1024; ++i)
        filler += "Note" + QByteArray::number(i) + "=a line the program does not own\n";
    const QByteArray keys = "WorkMins=50\nBreakMins=12\nWorkVolume=30\n";
    // Above the filler the program's keys are met at once; below it, only after every filler line.
    WriteSettings(GetParam().keysFirst ? keys + filler : filler + keys);

    PreferencesWindow* window = PreferencesWindow::Instance();
    QElapsedTimer clock;
    clock.start();
    window->LoadEverything();
    // restart returns the loading time and restarts the clock, so the Apply time is measured on
    // its own.
    const qint64 loading = clock.restart();
    EXPECT_EQ(Find<QSlider>(window, "slWork")->value(), 50);
    EXPECT_EQ(Find<QSlider>(window, "slBreak")->value(), 12);

    Find<QSlider>(window, "slWork")->setValue(45);
    Find<QPushButton>(window, "btnApply")->click();
    const qint64 applying = clock.elapsed();
    std::printf("%s: loading took %lld ms, Apply %lld ms\n", GetParam().name,
                static_cast<long long>(loading), static_cast<long long>(applying));
    delete window;

    EXPECT_EQ(GetPref(QStringLiteral("WorkMins")), QStringLiteral("45"));
    EXPECT_EQ(GetPref(QStringLiteral("BreakMins")), QStringLiteral("12"));
    const QByteArray after = ReadSettings();
    // The filler must survive whole and in order, and the file may grow by under two kilobytes
    // beyond it, room for the program's keys only.
    EXPECT_TRUE(after.contains(filler)) << "the file's own lines were not kept";
    EXPECT_LT(after.size(), filler.size() + 2048);
}

INSTANTIATE_TEST_SUITE_P(TwentyMegabytes, BigFile,
                         ::testing::Values(BigFileCase{"KeysFirst", true},
                                           BigFileCase{"KeysLast", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
