// Speech without an audio server: how texts are cut into phrases, what the
// built-in voice is given, the queue that keeps texts in order and bounded,
// and the built-in voice itself on awkward texts.

#include "audio/builtinvoice.h"
#include "audio/phrases.h"
#include "audio/speech.h"
#include "audio/speechservice.h"
#include "audio/voicelibrary.h"
#include "support/support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QStringList AllPhrases(const QString& text, int maxChars = ::Phrases::MaxPhraseChars) {
    ::Phrases::PhraseCursor cursor(text, maxChars);
    QStringList phrases;
    QString phrase;
    while (cursor.Next(&phrase))
        phrases << phrase;
    EXPECT_TRUE(cursor.AtEnd());
    return phrases;
}

// Only the letters and digits of a text, in order.
QString Words(const QString& text) {
    QString words;
    for (QChar c : text)
        if (c.isLetterOrNumber())
            words += c;
    return words;
}

// Runs events until cond holds or the time is up.
bool WaitUntil(const std::function<bool()>& cond, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!cond() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return cond();
}

QString Repeat(const QString& piece, int chars) {
    QString text;
    while (text.size() < chars)
        text += piece;
    text.truncate(chars);
    return text;
}

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");           // a grinning face
const QString kChinese = QString::fromUtf8("\xE4\xBC\x91\xE6\x81\xAF"); // "rest"

// ---- Phrases ----------------------------------------------------------------

struct PhraseCase {
    const char* name;
    QString text;
    int maxChars;
    QStringList phrases;
};

class Phrases : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(Phrases, AreCutAtSentencesAndKeepEveryWord) {
    const PhraseCase& c = GetParam();
    const QStringList phrases = AllPhrases(c.text, c.maxChars);
    EXPECT_EQ(phrases, c.phrases);
    EXPECT_EQ(Words(phrases.join(QString())), Words(c.text)) << "a word was lost or added";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Phrases,
    ::testing::Values(
        PhraseCase{"sentences",
                   "Stand up. Stretch your legs!  Drink water? Yes; now: go",
                   200,
                   {"Stand up.", "Stretch your legs!", "Drink water?", "Yes;", "now:", "go"}},
        PhraseCase{"numbersAndClosers",
                   "It is 3.5 km (about 2 miles.) \"Go!\" Then rest.",
                   200,
                   {"It is 3.5 km (about 2 miles.)", "\"Go!\"", "Then rest."}},
        PhraseCase{"lines", "one\ntwo\r\nthree", 200, {"one", "two", "three"}},
        PhraseCase{"longSentenceAtSpaces", "aaa bbb ccc ddd eee", 8, {"aaa bbb", "ccc ddd", "eee"}},
        PhraseCase{"noSpaceAtAll", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        PhraseCase{"onlyPunctuation", "?!... --- ,,, ;;", 200, {}},
        PhraseCase{"emptyAndBlank", " \t\n ", 200, {}},
        PhraseCase{"emojiPassedOver",
                   kEmoji + " Take a break. " + kEmoji + kEmoji,
                   200,
                   {kEmoji + " Take a break."}},
        PhraseCase{"controlCharacters",
                   QString("Take\x01\x02 a\x1b break\x7f now"),
                   200,
                   {"Take a break now"}},
        PhraseCase{"otherScripts",
                   kChinese + QString::fromUtf8("\xE3\x80\x82") + "ok",
                   200,
                   {kChinese + QString::fromUtf8("\xE3\x80\x82"), "ok"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhrasesOfLongTexts, AreBoundedAndNeverSplitACharacter) {
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"10000 in sentences", Repeat("Time to take a break from this computer! ", 10000)},
        {"100000 in sentences", Repeat("Look away from the screen. ", 100000)},
        {"100000 without stops", Repeat("word ", 100000)},
        {"100000 in one word", Repeat("x", 100000)},
        {"emoji without spaces", Repeat(kEmoji, 1001) + "a"},
        {"digits", Repeat("1234567890", 5000)},
        {"digits among letters", Repeat("abc1234567", 5000)},
    };
    for (const Case& c : cases) {
        const QStringList phrases = AllPhrases(c.text);
        int longest = 0;
        for (const QString& phrase : phrases) {
            // Digits take longer to say, so they weigh more.
            int weight = 0;
            for (QChar ch : phrase)
                weight += ch.isDigit() ? ::Phrases::DigitWeight : 1;
            longest = std::max(longest, weight);
            EXPECT_FALSE(phrase.front().isLowSurrogate()) << c.name;
            EXPECT_FALSE(phrase.back().isHighSurrogate()) << c.name;
        }
        EXPECT_LE(longest, ::Phrases::MaxPhraseChars) << c.name;
        EXPECT_EQ(Words(phrases.join(QString())), Words(c.text)) << c.name;
    }
}

// ---- What the built-in voice reads ------------------------------------------

TEST(PlainText, IsAsciiThatKeepsWhatCanBeSaid) {
    struct Case {
        QString phrase;
        QByteArray plain;
    };
    const Case cases[] = {
        {"Take a break.", "Take a break."},
        {QString::fromUtf8("Caf\xC3\xA9 na\xC3\xAFve \xC3\x85ngstr\xC3\xB6m"),
         "Cafe naive Angstrom"},
        {QString::fromUtf8("Stra\xC3\x9F"
                           "e \xC3\xB8l \xC5\x93uvre"),
         "Strasse ol oeuvre"},
        {QString::fromUtf8("\xE2\x80\x9CRest\xE2\x80\x9D \xE2\x80\x94 it\xE2\x80\x99s time"),
         "\"Rest\" - it's time"},
        {QString::fromUtf8("Wait\xE2\x80\xA6 now"), "Wait... now"},
        {"Go " + kEmoji + kEmoji + " now", "Go now"},
        {kChinese, ""},
        {QString("a\x01\tb\x1b\x7f"
                 "c"),
         "a b c"},
        {QString::fromUtf8("\xEF\xBC\xA1\xEF\xBC\xA2"), "AB"}, // fullwidth letters
    };
    for (const Case& c : cases) {
        const QByteArray plain = ::Phrases::PlainText(c.phrase);
        EXPECT_EQ(plain, c.plain) << c.phrase.toStdString();
        EXPECT_TRUE(
            std::all_of(plain.begin(), plain.end(), [](char b) { return b >= 0x20 && b < 0x7F; }));
    }
}

// ---- The queue -----------------------------------------------------------------

// An engine that writes down the phrases it is given; the test says when one
// has been heard, or that the engine failed.
class FakeEngine : public SpeechEngine {
public:
    FakeEngine(QObject* parent, QStringList* log) : SpeechEngine(parent), m_log(log) {}

    // Speaks every language unless told which.
    bool Speaks(const QString& language) const override { return !speaks || speaks(language); }
    void Add(const QString& phrase, const QString& language) override {
        EXPECT_TRUE(Speaks(language)) << "given a phrase in " << language.toStdString();
        languagesGiven.append(language);
        held.push_back(phrase);
        mostHeld = std::max(mostHeld, int(held.size()));
        m_log->append(phrase);
    }
    void Stop() override {
        held.clear();
        ++stops;
    }

    // The oldest phrase was heard.
    void Hear() {
        ASSERT_FALSE(held.empty());
        held.erase(held.begin());
        emit PhraseDone();
    }
    void Break() {
        held.clear();
        emit Failed();
    }

    std::function<bool(const QString&)> speaks;
    QStringList languagesGiven;
    QStringList held;
    int mostHeld = 0;
    int stops = 0;

private:
    QStringList* m_log;
};

class Queue : public ::testing::Test {
protected:
    // A queue whose first engine (if made) and fallback engine are fakes.
    void Make(bool withFirst, bool withFallback = true) {
        queue = std::make_unique<SpeechQueue>(
            [this, withFirst](QObject* parent) -> SpeechEngine* {
                ++firstMade;
                return withFirst ? first = new FakeEngine(parent, &firstLog) : nullptr;
            },
            [this, withFallback](QObject* parent) -> SpeechEngine* {
                ++fallbackMade;
                if (!withFallback)
                    return nullptr;
                fallback = new FakeEngine(parent, &fallbackLog);
                fallback->speaks = fallbackSpeaks;
                return fallback;
            },
            nullptr);
    }

    // Lets the engine hear everything, at most limit phrases.
    static void HearAll(FakeEngine* engine, int limit = 100000) {
        while (!engine->held.empty() && limit-- > 0)
            engine->Hear();
    }

    std::unique_ptr<SpeechQueue> queue;
    FakeEngine* first = nullptr;
    FakeEngine* fallback = nullptr;
    std::function<bool(const QString&)> fallbackSpeaks; // given to each fallback made
    QStringList firstLog, fallbackLog;
    int firstMade = 0, fallbackMade = 0;
};

TEST_F(Queue, TextsAreSpokenInTurnEachToItsEnd) {
    Make(true);
    queue->Say("One. Two. Three.");
    queue->Say("Four.");
    EXPECT_TRUE(queue->IsBusy());
    // Never more than two phrases ahead of what is heard.
    EXPECT_EQ(first->held, QStringList({"One.", "Two."}));
    HearAll(first);
    EXPECT_EQ(firstLog, QStringList({"One.", "Two.", "Three.", "Four."}));
    EXPECT_FALSE(queue->IsBusy());
    EXPECT_EQ(first->stops, 0) << "a text was cut off";
    EXPECT_EQ(fallbackMade, 0);
}

TEST_F(Queue, TextsWithNothingToSayAreNotSpoken) {
    Make(true);
    for (const QString& text :
         {QString(), QString("   "), QString("?!..."), kEmoji + kEmoji, QString("\x01\x02\n")})
        queue->Say(text);
    EXPECT_FALSE(queue->IsBusy());
    EXPECT_TRUE(firstLog.isEmpty());
    EXPECT_EQ(firstMade, 0) << "an engine was started for nothing";
}

TEST_F(Queue, AHundredThousandCharactersGoThroughTwoPhrasesAtATime) {
    Make(true);
    const QString text = Repeat("Please take a short break now. ", 100000);
    queue->Say(text);
    queue->Say("After.");
    HearAll(first);
    EXPECT_EQ(first->mostHeld, SpeechQueue::PhrasesAhead);
    EXPECT_EQ(Words(firstLog.join(QString())), Words(text) + "After");
    for (const QString& phrase : firstLog)
        ASSERT_LE(phrase.size(), ::Phrases::MaxPhraseChars);
    EXPECT_FALSE(queue->IsBusy());
}

TEST_F(Queue, WithoutTheSpeechServiceTheBuiltInVoiceSpeaks) {
    Make(false);
    queue->Say("Hello there.");
    EXPECT_EQ(firstMade, 1);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallbackLog, QStringList({"Hello there."}));
    queue->Say("Again.");
    HearAll(fallback);
    EXPECT_EQ(firstMade, 1) << "the service was asked again";
    EXPECT_EQ(fallbackLog, QStringList({"Hello there.", "Again."}));
}

TEST_F(Queue, WhenTheServiceFailsTheBuiltInVoiceSaysWhatWasNotHeard) {
    Make(true);
    queue->Say("One. Two. Three.");
    first->Hear(); // "One." was heard
    first->Break();
    ASSERT_NE(fallback, nullptr);
    HearAll(fallback);
    EXPECT_EQ(fallbackLog, QStringList({"Two.", "Three."}));
    EXPECT_FALSE(queue->IsBusy());
    // Once all was said, the next text tries the service again: it may be
    // back by then.
    queue->Say("Four.");
    EXPECT_EQ(firstMade, 2);
    HearAll(first);
    EXPECT_EQ(firstLog.last(), "Four.");
    EXPECT_FALSE(fallbackLog.contains("Four."));
}

TEST_F(Queue, WhileOneTextIsSpokenTheTextsBehindItAreCapped) {
    Make(true);
    const QString huge = Repeat("Please take a short break now. ", 200'000);
    queue->Say(huge); // the text being spoken is walked where it lies
    for (int i = 0; i < 5; ++i)
        queue->Say(huge);
    EXPECT_EQ(queue->WaitingChars(), SpeechQueue::MaxWaitingChars);
    queue->Say("Dropped.");
    EXPECT_EQ(queue->WaitingChars(), SpeechQueue::MaxWaitingChars);
    // What waits is the start of the next text: a cut text keeps its words
    // up to the cut.
    HearAll(first);
    const QString heard = firstLog.join(QString());
    EXPECT_FALSE(heard.contains("Dropped."));
    const QString kept = Words(huge.left(SpeechQueue::MaxWaitingChars));
    EXPECT_TRUE(Words(heard).startsWith(Words(huge) + kept.left(kept.size() - 20)));
    EXPECT_EQ(queue->WaitingChars(), 0);
    // With the queue empty again, a long text is taken whole.
    queue->Say(huge);
    queue->Say("After.");
    HearAll(first);
    EXPECT_TRUE(firstLog.last().endsWith("After."));
}

TEST_F(Queue, WhenNothingCanSpeakTheTextIsDroppedAndTheNextTriesAgain) {
    Make(false);
    queue->Say("One. Two. Three.");
    queue->Say("Next text.");
    fallback->Break(); // no audio output, say
    // The next text comes on the next turn of the event loop.
    ASSERT_TRUE(WaitUntil([this] { return fallbackMade == 2; }, 5000));
    EXPECT_EQ(fallbackLog.last(), "Next text.");
    HearAll(fallback);
    EXPECT_FALSE(fallbackLog.contains("Three.")) << "the failed text went on";
    EXPECT_FALSE(queue->IsBusy());
}

TEST_F(Queue, WithoutAnyEngineNothingWaits) {
    Make(false, false);
    queue->Say("Nobody hears this.");
    EXPECT_FALSE(queue->IsBusy());
    EXPECT_TRUE(queue->EngineName().isEmpty());
}

TEST_F(Queue, StoppingDropsEveryText) {
    Make(true);
    queue->Say(Repeat("A long text to say. ", 10000));
    queue->Say("And another.");
    queue->StopAll();
    EXPECT_FALSE(queue->IsBusy());
    EXPECT_TRUE(first->held.isEmpty());
    EXPECT_GE(first->stops, 1);
}

TEST_F(Queue, QuittingStopsSpeech) {
    Make(true);
    queue->Say(Repeat("A long text to say. ", 10000));
    ASSERT_TRUE(queue->IsBusy());
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    EXPECT_FALSE(queue->IsBusy());
    EXPECT_TRUE(first->held.isEmpty());
}

// A text in another language than English is spoken by the speech service
// (which has the voice for it, or passes it over), never by the built-in
// English voice: not when the service is missing, nor when it fails half way.
struct LanguageCase {
    const char* name;
    QString language;
    bool service;       // the speech service answers
    bool serviceBreaks; // ... and fails after the first phrase
    QStringList byService;
    QStringList byBuiltIn;
};

class Languages : public Queue, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Languages, AreSpokenOnlyByAVoiceForThem) {
    const LanguageCase& c = GetParam();
    // The fallback speaks the languages the built-in voice speaks.
    auto builtIn = std::make_shared<BuiltInVoiceEngine>(nullptr, VoiceLibrary::Default());
    fallbackSpeaks = [builtIn](const QString& l) {
        return builtIn->Speaks(l);
    };
    Make(c.service);
    queue->Say("One. Two. Three.", c.language);
    if (first && fallbackMade == 0) {
        EXPECT_EQ(first->languagesGiven.value(0), c.language) << "the service got no language";
        first->Hear();
        if (c.serviceBreaks)
            first->Break();
        else
            HearAll(first);
    }
    if (fallback)
        HearAll(fallback);
    EXPECT_EQ(firstLog, c.byService);
    EXPECT_EQ(fallbackLog, c.byBuiltIn);
    EXPECT_FALSE(queue->IsBusy()) << "the text was left hanging";

    // An English text after it is spoken as ever.
    queue->Say("After.");
    FakeEngine* speaking = c.service ? first : fallback;
    ASSERT_NE(speaking, nullptr);
    EXPECT_EQ(speaking->held, QStringList({"After."}));
    EXPECT_EQ(speaking->languagesGiven.last(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Speech, Languages,
    ::testing::Values(
        LanguageCase{"EnglishByTheService", "en", true, false, {"One.", "Two.", "Three."}, {}},
        LanguageCase{"NoTagIsEnglish", "", true, false, {"One.", "Two.", "Three."}, {}},
        LanguageCase{"GermanByTheService", "de", true, false, {"One.", "Two.", "Three."}, {}},
        LanguageCase{
            "EnglishWithoutTheService", "en-GB", false, false, {}, {"One.", "Two.", "Three."}},
        LanguageCase{"GermanWithoutTheServiceIsNotSpoken", "de", false, false, {}, {}},
        LanguageCase{"ChineseWithoutTheServiceIsNotSpoken", "zh-CN", false, false, {}, {}},
        LanguageCase{"EnglishGoesOnWhenTheServiceFails",
                     "en",
                     true,
                     true,
                     {"One.", "Two.", "Three."},
                     {"Two.", "Three."}},
        LanguageCase{"BrazilianStopsWhenTheServiceFails",
                     "pt-BR",
                     true,
                     true,
                     {"One.", "Two.", "Three."},
                     {}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        return std::string(info.param.name);
    });

// ---- The built-in voice ---------------------------------------------------------

// The built-in voice's library is optional: it is loaded when it is there.
// Without it no built-in voice is made, a text the speech service could not
// finish is dropped, and the next text goes to the service again.
struct VoiceLibraryCase {
    const char* name;
    const char* file; // nullptr: the installed library
    bool loads;
};

class VoiceLibraryFile : public ::testing::TestWithParam<VoiceLibraryCase> {};

TEST_P(VoiceLibraryFile, TheBuiltInVoiceIsThereOnlyWhenItsLibraryLoads) {
    const VoiceLibraryCase& c = GetParam();
    const VoiceLibrary* library =
        c.file ? VoiceLibrary::Open(QString::fromLatin1(c.file)) : VoiceLibrary::Default();
    EXPECT_EQ(library != nullptr, c.loads);
    const Sound::Clip clip = BuiltInVoiceEngine::Synthesise(library, "Time to take a break.");
    EXPECT_EQ(Sound::IsPlayable(clip), c.loads);

    QStringList serviceLog;
    FakeEngine* service = nullptr;
    int servicesMade = 0;
    SpeechQueue queue(
        [&](QObject* parent) {
            ++servicesMade;
            return service = new FakeEngine(parent, &serviceLog);
        },
        [library](QObject* parent) -> SpeechEngine* {
            return BuiltInVoiceEngine::Make(parent, library);
        },
        nullptr);
    queue.Say("One. Two. Three.");
    ASSERT_NE(service, nullptr);
    service->Hear();
    service->Break(); // after "One."
    if (c.loads) {
        // The built-in voice took over with what was not heard.
        EXPECT_EQ(queue.EngineName(), "built-in");
        EXPECT_TRUE(queue.IsBusy());
        queue.StopAll();
        return;
    }
    EXPECT_TRUE(queue.EngineName().isEmpty());
    EXPECT_FALSE(queue.IsBusy()) << "the text was left hanging";
    queue.Say("Four.");
    EXPECT_EQ(servicesMade, 2) << "the service was not asked again";
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->held, QStringList({"Four."}));
}

INSTANTIATE_TEST_SUITE_P(Files, VoiceLibraryFile,
                         ::testing::Values(VoiceLibraryCase{"Installed", nullptr, true},
                                           VoiceLibraryCase{"Missing",
                                                            "/nonexistent/libnovoice.so.1", false},
                                           VoiceLibraryCase{"NotTheVoice", "libm.so.6", false}),
                         [](const ::testing::TestParamInfo<VoiceLibraryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BuiltInVoice, SpeaksAwkwardPhrasesWithinBounds) {
    const QString texts[] = {
        "Time to take a break from this computer!",
        Repeat("1234567890", 10000),
        Repeat("Supercalifragilistic", 10000),
        Repeat("Na", 10000) + " Batman.",
        QString::fromUtf8("Caf\xC3\xA9, \xE2\x80\x9Cna\xC3\xAFve\xE2\x80\x9D ") + kEmoji +
            kChinese + QString("\x01\x02\x1b[31m red\x07"),
        Repeat("!?.,;:-()[]{}<>@#$%^&*_=+|~`'\" ", 1000) + "end",
        Repeat("Mr. Dr. St. A.B.C. e.g. i.e. ", 1000),
        Repeat("$1,000,000.00 12:30pm 1/2/2026 ", 1000),
        Repeat("http://example.com/a/b?c=d&e=f ", 1000),
    };
    for (const QString& text : texts) {
        ::Phrases::PhraseCursor cursor(text);
        QString phrase;
        // The first few phrases of each: each is made on its own.
        for (int i = 0; i < 2 && cursor.Next(&phrase); ++i) {
            const Sound::Clip clip =
                BuiltInVoiceEngine::Synthesise(VoiceLibrary::Default(), phrase);
            EXPECT_TRUE(clip.IsEmpty() || Sound::IsPlayable(clip)) << phrase.toStdString();
            // A phrase of 200 characters, even spelled out, takes under a minute.
            EXPECT_LT(clip.Seconds(), 60.0) << phrase.toStdString();
        }
    }
    const Sound::Clip clip =
        BuiltInVoiceEngine::Synthesise(VoiceLibrary::Default(), "Time to take a break.");
    ASSERT_TRUE(Sound::IsPlayable(clip)) << "the voice could not be loaded";
    EXPECT_GT(clip.Seconds(), 0.5);
    EXPECT_LT(clip.Seconds(), 5.0);
    EXPECT_TRUE(
        BuiltInVoiceEngine::Synthesise(VoiceLibrary::Default(), kEmoji + kChinese).IsEmpty());
    // Stopped on the way: nothing is kept.
    EXPECT_TRUE(
        BuiltInVoiceEngine::Synthesise(VoiceLibrary::Default(), "Time to take a break.", [] {
            return true;
        }).IsEmpty());
    EXPECT_TRUE(BuiltInVoiceEngine::Synthesise(VoiceLibrary::Default(), QString()).IsEmpty());
}

} // namespace
