// The manual's pictures of the program show it in the edition's language:
// the tray picture's menu has the captions the program's own status menu
// shows in that language, and none of the English ones where they differ.
// The picture maker is run as the build runs it, and says which texts it
// drew.

#include "app/app.h"
#include "app/menuitem.h"
#include "base/resources.h"
#include "base/translation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A caption as a menu draws it: "&" marks the letter to underline and is not
// drawn itself, "&&" is drawn as one "&".
QString AsDrawn(QString caption) {
    caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The status menu's captions as the program shows them in the language ("en":
// without a catalogue).
QStringList ProgramCaptions(const QString& language) {
    QTranslator catalogue;
    if (language != QLatin1String("en")) {
        EXPECT_TRUE(catalogue.load(QStringLiteral("orvanti-dozel_") + language, ResourcesFolder()))
            << language.toStdString();
        QCoreApplication::installTranslator(&catalogue);
    }
    QStringList captions;
    for (const MenuRow& row : App::MenuRows()) {
        if (row.caption)
            captions << AsDrawn(Tr(row.caption));
    }
    QCoreApplication::removeTranslator(&catalogue);
    return captions;
}

// The texts the picture maker drew in one picture, for the language, run
// together in the order drawn: a text in more than one script or font is
// drawn in pieces ("1 " and "分延期").
QString DrawnText(const QString& language, const QString& picture) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString texts = dir.filePath(QStringLiteral("texts.txt"));
    QStringList arguments = {dir.filePath(QStringLiteral("pictures"))};
    if (language != QLatin1String("en"))
        arguments << language;
    arguments << QStringLiteral("--texts") << texts;
    QProcess maker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    maker.setProcessEnvironment(env);
    maker.start(QStringLiteral(MAKESCREENS_EXE), arguments);
    EXPECT_TRUE(maker.waitForFinished(120000));
    EXPECT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    QFile file(texts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly))
        << "no texts written for " << language.toStdString();
    QString drawn;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.section(QLatin1Char('\t'), 0, 0) == picture)
            drawn += line.section(QLatin1Char('\t'), 1);
    }
    return drawn;
}

class TrayPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(TrayPicture, ShowsTheStatusMenuAsTheProgramDoesInTheEditionsLanguage) {
    const QString language = QLatin1String(GetParam());
    const QString drawn = DrawnText(language, QStringLiteral("Tray.png"));
    const QStringList shown = ProgramCaptions(language);
    const QStringList english = ProgramCaptions(QStringLiteral("en"));
    ASSERT_EQ(shown.size(), english.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(drawn.contains(shown[i]))
            << language.toStdString() << ": the picture's menu lacks \"" << shown[i].toStdString()
            << "\"; it draws: " << drawn.toStdString();
        if (shown[i] != english[i]) {
            EXPECT_FALSE(drawn.contains(english[i]))
                << language.toStdString() << ": the picture's menu has the English \""
                << english[i].toStdString() << '"';
        }
    }
}

// English, a language written in Latin letters and one that is not.
INSTANTIATE_TEST_SUITE_P(Editions, TrayPicture, ::testing::Values("en", "de", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
