// The autostart entry: its Exec line must start exactly the given program,
// whatever characters its path holds, and only our own file is touched.

#include "platform/loginitems.h"
#include "support/support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Reads a desktop entry string value back: \s, \n, \t, \r and \\.
QString UnescapeString(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            text += QLatin1Char(' ');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        default:
            text += next; // "\\" and anything else stand for themselves
        }
    }
    return text;
}

// Splits an Exec value into arguments by the Desktop Entry rules: blanks
// separate arguments, a double-quoted argument may hold \" \` \$ \\, and a
// literal percent sign is "%%". Any other field code, an unquoted reserved
// character or an unbalanced quote gives nothing.
std::optional<QStringList> ParseExec(const QString& value) {
    const QString exec = UnescapeString(value);
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (c == QLatin1Char('%')) {
            if (i + 1 >= exec.size() || exec[i + 1] != QLatin1Char('%'))
                return std::nullopt;
            current += c;
            inArgument = true;
            ++i;
        } else if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\')) {
                if (i + 1 >= exec.size() || !QStringLiteral("\"`$\\").contains(exec[i + 1]))
                    return std::nullopt;
                current += exec[++i];
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ')) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else if (QStringLiteral("\t\n'\\><~|&;$*?#()`").contains(c)) {
            return std::nullopt; // reserved: must have been quoted
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments << current;
    return arguments;
}

QString ExecValue(const QByteArray& entry) {
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

class LoginItemsTest : public ::testing::Test {
protected:
    void SetUp() override { QDir(AutostartFolder()).removeRecursively(); }
    void TearDown() override { QDir(AutostartFolder()).removeRecursively(); }

    static QString AutostartFolder() {
        return QFileInfo(LoginItems::AutostartFile()).absolutePath();
    }
};

TEST_F(LoginItemsTest, EntryLivesInTheUsersAutostartFolder) {
    EXPECT_EQ(LoginItems::AutostartFile(),
              TestSupport::ConfigHome() + QStringLiteral("/autostart/orvanti-dozel.desktop"));
}

class ExecPath : public LoginItemsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExecPath, ParsesBackToExactlyThatProgram) {
    const QString program = QString::fromUtf8(GetParam());
    LoginItems::Add(program);
    QFile file(LoginItems::AutostartFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray entry = file.readAll();
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    const std::optional<QStringList> arguments = ParseExec(ExecValue(entry));
    ASSERT_TRUE(arguments.has_value()) << entry.toStdString();
    EXPECT_EQ(*arguments, QStringList{program}) << entry.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, ExecPath,
                         ::testing::Values("/usr/local/bin/orvanti-dozel",
                                           "/home/me/My Programs/orvanti dozel",
                                           "/opt/\"quoted\" and 'single'/orvanti-dozel",
                                           "/tmp/$HOME `id` \\back\\slash/orvanti-dozel",
                                           "/tmp/100% sure %f %u/orvanti-dozel",
                                           "/tmp/tab\there;rm -rf x|y&z/orvanti-dozel",
                                           "/tmp/ünïcödé/orvanti-dozel"));

// The desktop's own launcher, where it is installed, runs the entry: the
// program at an awkward path must be the one that starts.
TEST_F(LoginItemsTest, DesktopLauncherStartsTheProgramAtAnAwkwardPath) {
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio is not installed; the launcher check is skipped";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // No '%' here: GLib checks that the program exists before it expands
    // "%%", so it cannot load an entry for such a path (the parsing test
    // above covers it).
    const QString folder = root.path() + QStringLiteral("/a \"b\" $c `d` e\\f 'g'");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = root.path() + QStringLiteral("/started");
    const QString program = folder + QStringLiteral("/orvanti dozel");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.toUtf8() + "'\n");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    LoginItems::Add(program);

    QProcess launcher;
    launcher.start(gio, {QStringLiteral("launch"), LoginItems::AutostartFile()});
    ASSERT_TRUE(launcher.waitForFinished(10000));
    ASSERT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    QFile started(marker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.exists() && started.size() > 0; }, 10000));
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(started.readAll()), program);
}

TEST_F(LoginItemsTest, RemoveTouchesOnlyOurEntry) {
    const QString other = AutostartFolder() + QStringLiteral("/other.desktop");
    QDir().mkpath(AutostartFolder());
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nExec=other\n");
    }
    LoginItems::Add(QStringLiteral("/usr/bin/orvanti-dozel"));
    ASSERT_TRUE(QFile::exists(LoginItems::AutostartFile()));
    LoginItems::Remove();
    EXPECT_FALSE(QFile::exists(LoginItems::AutostartFile()));
    EXPECT_TRUE(QFile::exists(other));
    LoginItems::Remove(); // nothing there: nothing happens
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(LoginItemsTest, AddWithoutAPathUsesTheRunningProgram) {
    LoginItems::Add();
    QFile file(LoginItems::AutostartFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<QStringList> arguments = ParseExec(ExecValue(file.readAll()));
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments, QStringList{QCoreApplication::applicationFilePath()});
}

} // namespace

namespace {

// A catalogue that gives every program text as "<text> (xx)", across two
// lines, as a translation may not.
class TwoLineCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("OrvantiDozel"))
            return QString();
        return QString::fromUtf8(source) + QStringLiteral("\n(xx)");
    }
    bool isEmpty() const override { return false; }
};

// The entry's comment is English for every desktop, and in the program's
// language for a desktop in that language: named as desktop entries name
// languages, on one line.
TEST(LoginItemsComment, IsWrittenInEnglishAndInTheProgramsLanguage) {
    const QByteArray english = "\nComment=Reminds you to take regular breaks from the computer\n";
    const QByteArray translated =
        "\nComment[pt_BR]=Reminds you to take regular breaks from the computer\\n(xx)\n";
    TwoLineCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    const QByteArray brazilian =
        LoginItems::EntryText(QStringLiteral("/bin/x"), QStringLiteral("pt-BR"));
    const QByteArray inEnglish =
        LoginItems::EntryText(QStringLiteral("/bin/x"), QStringLiteral("en"));
    QCoreApplication::removeTranslator(&catalogue);
    const QByteArray untranslated =
        LoginItems::EntryText(QStringLiteral("/bin/x"), QStringLiteral("de"));

    EXPECT_TRUE(brazilian.contains(english)) << brazilian.constData();
    EXPECT_TRUE(brazilian.contains(translated)) << brazilian.constData();
    EXPECT_FALSE(inEnglish.contains("Comment[")) << inEnglish.constData();
    // Without a translation the desktop falls back to the English one.
    EXPECT_FALSE(untranslated.contains("Comment[")) << untranslated.constData();
    EXPECT_TRUE(untranslated.contains(english)) << untranslated.constData();
}

} // namespace
