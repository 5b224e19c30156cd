// The manual's makers refuse to draw a character that no installed font has
// (it would come out as an empty box): they fail, name the edition's
// language and the characters, and write nothing. Run on small texts of the
// test's own, and on the real Japanese, Chinese and Korean editions with the
// machine's fonts and with every font for those languages hidden.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class Tool { Manual, Pictures };
enum class Fonts { Installed, WithoutCjk };

struct Case {
    const char* name;
    Tool tool;
    // Markdown of the case's own (a tiny manual), or a language whose real
    // edition is made ("ja" for docs/manual/manual.ja.md).
    const char* markdown;
    const char* language;
    Fonts fonts;
    bool builds;
    // What a failure must say, the language's name first.
    std::vector<const char*> named;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// The machine's own font configuration less every font that draws Japanese,
// Chinese (Simplified or Traditional) or Korean, as on a machine where none is
// installed.
const char* const kWithoutCjk = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>
    <pattern><patelt name="lang"><string>ja</string></patelt></pattern>
    <pattern><patelt name="lang"><string>zh-cn</string></patelt></pattern>
    <pattern><patelt name="lang"><string>zh-tw</string></patelt></pattern>
    <pattern><patelt name="lang"><string>ko</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
)";

class ManualFonts : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }

    QString Path(const QString& name) const { return QDir(temp.path()).filePath(name); }

    static void Write(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    struct Run {
        int exitCode = -1;
        QString errors;
    };

    Run Start(const QString& program, const QStringList& arguments, Fonts fonts) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A sanitizer build's makers report leaks at exit, as the build
        // itself lets them.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        if (fonts == Fonts::WithoutCjk) {
            Write(Path(QStringLiteral("fonts.conf")), kWithoutCjk);
            env.insert(QStringLiteral("FONTCONFIG_FILE"), Path(QStringLiteral("fonts.conf")));
        }
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
        Run run;
        if (process.exitStatus() == QProcess::NormalExit)
            run.exitCode = process.exitCode();
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QTemporaryDir temp;
};

TEST_P(ManualFonts, BuildsOrNamesWhatNoFontDraws) {
    const Case& c = GetParam();
    const QString language = QLatin1String(c.language);
    QStringList made;
    Run run;
    if (c.tool == Tool::Manual) {
        QString source = QStringLiteral(MANUAL_DIR "/manual.%1.md").arg(language);
        if (c.markdown) {
            source = Path(QStringLiteral("manual.md"));
            Write(source, QByteArray(c.markdown));
        }
        const QString pdf = Path(QStringLiteral("help.%1.pdf").arg(language));
        made << pdf;
        run = Start(QStringLiteral(MAKEMANUAL_EXE),
                    {source, pdf, QStringLiteral(RESOURCE_DIR ":" SCREENS_DIR "/") + language},
                    c.fonts);
    } else {
        const QString out = Path(QStringLiteral("pictures"));
        for (const char* name : {"Preferences Work.png", "Preferences Break.png", "Tray.png"})
            made << QDir(out).filePath(QLatin1String(name));
        run = Start(QStringLiteral(MAKESCREENS_EXE), {out, language}, c.fonts);
    }

    if (c.builds) {
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    } else {
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, -1) << "crashed: " << run.errors.toStdString();
        for (const char* name : c.named)
            EXPECT_TRUE(run.errors.contains(QString::fromUtf8(name)))
                << "does not name " << name << ": " << run.errors.toStdString();
    }
    // Made whole when it builds, and not at all when it fails.
    for (const QString& file : made)
        EXPECT_EQ(QFileInfo(file).size() > 0, c.builds) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Makers, ManualFonts,
    ::testing::Values(
        // Characters of the Private Use Area, which no font on the machine
        // has, one in the first plane and one beyond it, and a control
        // character, which is drawn as a box too.
        Case{"CharactersNoFontHas",
             Tool::Manual,
             "# Glyphs\n\nA mark \xee\x80\x80 here, another \xf3\xb0\x80\x80 there, a bell \a.\n",
             "xx",
             Fonts::Installed,
             false,
             {"the xx manual", "U+E000", "U+F0000", "U+0007", "\"A mark"}},
        // White space of every kind, markup, a table and code are no
        // characters to miss: not even the ideographic space, which only a
        // font for Chinese or Japanese has, draws anything without one.
        Case{"SpacesAndMarkup",
             Tool::Manual,
             "# Title\n\nTab\there, no\xc2\xa0"
             "break, thin\xe2\x80\x89space, wide\xe3\x80\x80space, **bold**, *it*, `code`,  \n"
             "hard break.\n\n"
             "| a | b |\n|---|---|\n| 1 | [link](https://example.org) |\n\n"
             "```\nblock\n```\n",
             "xx",
             Fonts::WithoutCjk,
             true,
             {}},
        // The real editions: Japanese, Chinese and Korean draw through a
        // fallback font, the manual's own font (DejaVu) has none of their
        // characters.
        Case{"Japanese", Tool::Manual, nullptr, "ja", Fonts::Installed, true, {}},
        Case{"Chinese", Tool::Manual, nullptr, "zh_CN", Fonts::Installed, true, {}},
        Case{"TraditionalChinese", Tool::Manual, nullptr, "zh_TW", Fonts::Installed, true, {}},
        Case{"Korean", Tool::Manual, nullptr, "ko", Fonts::Installed, true, {}},
        Case{"JapaneseWithoutFont",
             Tool::Manual,
             nullptr,
             "ja",
             Fonts::WithoutCjk,
             false,
             {"the ja manual", "manual.ja.md", "U+30E6 'ユ'", "DejaVu Sans"}},
        Case{"ChineseWithoutFont",
             Tool::Manual,
             nullptr,
             "zh_CN",
             Fonts::WithoutCjk,
             false,
             {"the zh_CN manual", "manual.zh_CN.md", "U+7528 '用'"}},
        // Hangul syllables: a font for Chinese or Japanese need not have
        // them, so they are looked at on their own.
        Case{"KoreanWithoutFont",
             Tool::Manual,
             nullptr,
             "ko",
             Fonts::WithoutCjk,
             false,
             {"the ko manual", "manual.ko.md", "U+C0AC '사'", "DejaVu Sans"}},
        Case{"TraditionalChineseWithoutFont",
             Tool::Manual,
             nullptr,
             "zh_TW",
             Fonts::WithoutCjk,
             false,
             {"the zh_TW manual", "manual.zh_TW.md", "U+4F7F '使'"}},
        // The pictures of the program in the edition's language.
        Case{"ChinesePictures", Tool::Pictures, nullptr, "zh_CN", Fonts::Installed, true, {}},
        Case{"KoreanPictures", Tool::Pictures, nullptr, "ko", Fonts::Installed, true, {}},
        Case{"KoreanPicturesWithoutFont",
             Tool::Pictures,
             nullptr,
             "ko",
             Fonts::WithoutCjk,
             false,
             {"the ko manual's pictures", "Preferences Work.png"}},
        Case{"JapanesePicturesWithoutFont",
             Tool::Pictures,
             nullptr,
             "ja",
             Fonts::WithoutCjk,
             false,
             {"the ja manual's pictures", "Preferences Work.png"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
