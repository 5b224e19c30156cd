// The Help and Website commands: where the manual is looked for, what is
// handed to the desktop, and which notice the user sees when it fails.

#include "app/help.h"
#include "base/resources.h"
#include "buildinfo.h"
#include "support/fakedesktop.h"
#include "support/services.h"
#include "support/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Records what would have been opened and answers as told.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        services = std::make_unique<ServicesScope>([this](Services& set) {
            set.desktop = &desktop;
            desktop.openUrl = [this](const QUrl& url) {
                opened << url;
                return openerAnswer;
            };
        });
    }
    void TearDown() override { services.reset(); }

    FakeDesktop desktop;
    std::unique_ptr<ServicesScope> services;

    // A folder under the temporary one, made when asked.
    QString Folder(const QString& relative, bool create = true) {
        const QString path = QDir(temp.path()).filePath(relative);
        if (create) {
            EXPECT_TRUE(QDir().mkpath(path));
        }
        return path;
    }
    static void WriteManual(const QString& folder) {
        QFile file(QDir(folder).filePath(QStringLiteral("help.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }

    QTemporaryDir temp;
    RecordingNotifications notes;
    QList<QUrl> opened;
    bool openerAnswer = true;
};

const QString kMissing = QStringLiteral("NotifyBox(User manual was not found, it is missing.)");

TEST_F(HelpTest, OpensTheManualAsAFileUrl) {
    // A space and a "#" in the path must survive into the URL.
    const QString folder = Folder(QStringLiteral("My Apps #1/Orvanti Dozel.app/Resources"));
    WriteManual(folder);

    Help::DoHelp(folder);

    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(), QDir(folder).filePath(QStringLiteral("help.pdf")));
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder + QStringLiteral("/help.pdf")));
    EXPECT_TRUE(notes.calls.isEmpty()) << notes.calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HelpTest, ADesktopThatCannotOpenItIsReported) {
    const QString folder = Folder(QStringLiteral("Resources"));
    WriteManual(folder);
    openerAnswer = false;

    Help::DoHelp(folder);

    EXPECT_EQ(opened.size(), 1);
    // The notice says where the manual is, so the user can open it by hand.
    const QString manual = QDir(folder).absoluteFilePath(QStringLiteral("help.pdf"));
    EXPECT_EQ(notes.calls,
              QStringList{QStringLiteral("NotifyBox(Unable to open the user manual. It is the "
                                         "file \"%1\": open it with a PDF viewer.)")
                              .arg(manual)});
}

// A catalogue that marks every program text it is asked for, so a test sees
// which texts went through it and what was added after.
class MarkingCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("OrvantiDozel"))
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

TEST_F(HelpTest, TheNoticeIsTranslatedWholeWithThePathPutInAfter) {
    // A "%2" in a folder's name must come through as it is.
    const QString folder = Folder(QStringLiteral("50%2 off/Resources"));
    WriteManual(folder);
    openerAnswer = false;
    MarkingCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);

    Help::DoHelp(folder);

    QCoreApplication::removeTranslator(&catalogue);
    const QString manual = QDir(folder).absoluteFilePath(QStringLiteral("help.pdf"));
    EXPECT_EQ(notes.calls,
              QStringList{QStringLiteral("NotifyBox([Unable to open the user manual. It is the "
                                         "file \"%1\": open it with a PDF viewer.])")
                              .arg(manual)});
}

// Which edition the Help command opens for the language the program shows.
struct EditionCase {
    const char* language; // as Translation::Language() gives it
    const char* editions; // the files in the resources folder, space-separated
    const char* opened;   // the one opened; empty: none
};

TEST_F(HelpTest, OpensTheEditionInTheProgramsLanguage) {
    const EditionCase cases[] = {
        // Tags with a region name their files with "_", as the build does.
        {"pt-BR", "help.pdf help.pt_BR.pdf help.pt_PT.pdf", "help.pt_BR.pdf"},
        {"zh-CN", "help.pdf help.zh_CN.pdf help.zh_TW.pdf", "help.zh_CN.pdf"},
        {"zh-TW", "help.pdf help.zh_CN.pdf", "help.pdf"},
        // The regions and scripts find their editions as they find their
        // catalogues, and never one in another script or spelling.
        {"zh-HK", "help.pdf help.zh_CN.pdf help.zh_TW.pdf", "help.zh_TW.pdf"},
        {"zh-Hant-MO", "help.pdf help.zh_CN.pdf help.zh_TW.pdf", "help.zh_TW.pdf"},
        {"zh-HK", "help.pdf help.zh_CN.pdf", "help.pdf"},
        {"zh-SG", "help.pdf help.zh_CN.pdf help.zh_TW.pdf", "help.zh_CN.pdf"},
        {"pt", "help.pdf help.pt_BR.pdf help.pt_PT.pdf", "help.pt_PT.pdf"},
        {"pt-AO", "help.pdf help.pt_BR.pdf", "help.pdf"},
        {"de-AT", "help.pdf help.de.pdf", "help.de.pdf"},
        {"de", "help.pdf help.de.pdf", "help.de.pdf"},
        {"fi", "help.pdf help.de.pdf", "help.pdf"},
        {"en", "help.pdf help.en.pdf", "help.pdf"},
        {"de", "help.de.pdf", "help.de.pdf"},
        {"fi", "help.de.pdf", ""},
    };
    int at = 0;
    for (const EditionCase& c : cases) {
        const QString folder = Folder(QStringLiteral("case%1").arg(++at));
        for (const QString& name : QString::fromLatin1(c.editions).split(QLatin1Char(' '))) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString expected =
            *c.opened ? QDir(folder).filePath(QLatin1String(c.opened)) : QString();
        EXPECT_EQ(Help::ManualFile(folder, QLatin1String(c.language)), expected)
            << c.language << " among " << c.editions;
    }
}

// Cases in which nothing is handed to the desktop.
struct NoManualCase {
    const char* name;
    const char* folder; // under the temporary folder; nullptr: no folder at all
    bool createFolder;
    bool manualIsAFolder;
    const char* notice;
};

class HelpWithoutManual : public HelpTest, public ::testing::WithParamInterface<NoManualCase> {};

TEST_P(HelpWithoutManual, ShowsTheNoticeAndOpensNothing) {
    const NoManualCase& c = GetParam();
    QString folder;
    if (c.folder)
        folder = Folder(QLatin1String(c.folder), c.createFolder);
    if (c.manualIsAFolder)
        Folder(QLatin1String(c.folder) + QStringLiteral("/help.pdf"));

    Help::DoHelp(folder);

    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(notes.calls,
              QStringList{QStringLiteral("NotifyBox(%1)").arg(QLatin1String(c.notice))});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpWithoutManual,
    ::testing::Values(
        NoManualCase{"ManualMissing", "Resources", true, false, Help::ManualMissingText},
        NoManualCase{"ManualIsAFolder", "Resources", true, true, Help::ManualMissingText},
        NoManualCase{"NoResourcesFolder", nullptr, false, false, Help::ManualFailedText},
        NoManualCase{"FolderGone", "Gone/Resources", false, false, Help::ManualFailedText}),
    [](const auto& info) { return std::string(info.param.name); });

// The command itself looks in the program's resources folder.
TEST_F(HelpTest, TheCommandLooksInTheResourcesFolder) {
    const QString folder = ResourcesFolder();
    const QString manual = QDir(folder).filePath(QStringLiteral("help.pdf"));

    Help::DoHelp();

    if (!folder.isEmpty() && QFileInfo(manual).isFile()) {
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
        EXPECT_TRUE(notes.calls.isEmpty());
    } else {
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(notes.calls.size(), 1);
    }
}

TEST_F(HelpTest, WebsiteOpensTheSiteOverHttpsAndReportsNothing) {
    openerAnswer = false; // whatever the browser does, the user is not told

    Version::OpenWebsite();

    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://") + QStringLiteral(ORVANTI_WEBSITE));
    EXPECT_EQ(opened[0].host(), QStringLiteral(ORVANTI_WEBSITE));
    EXPECT_TRUE(notes.calls.isEmpty());
}

// ---------------------------------------------------------------------------
// The manual's editions

// One section of a manual: its heading's level and what it holds.
struct Section {
    int level = 0;
    QString heading;
    int paragraphs = 0;
    int listItems = 0;
    int tableRows = 0;
    int codeBlocks = 0;
    QStringList pictures; // the files shown, in order
};

std::string Describe(const Section& s) {
    return QStringLiteral("level %1, %2 paragraphs, %3 list items, %4 table rows, %5 code "
                          "blocks, pictures %6")
        .arg(s.level)
        .arg(s.paragraphs)
        .arg(s.listItems)
        .arg(s.tableRows)
        .arg(s.codeBlocks)
        .arg(s.pictures.join(QLatin1Char(' ')))
        .toStdString();
}

// The sections of a manual written in Markdown, as the build renders it.
std::vector<Section> Sections(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    static const QRegularExpression heading(QStringLiteral("^(#+)\\s+(.*)$"));
    static const QRegularExpression item(QStringLiteral("^\\s*([-*+]|\\d+\\.)\\s"));
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)\\s]+)"));
    std::vector<Section> sections;
    bool inParagraph = false;
    bool inCode = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```"))) {
            if (!inCode && !sections.empty())
                ++sections.back().codeBlocks;
            inCode = !inCode;
            continue;
        }
        if (inCode)
            continue;
        if (const auto match = heading.match(line); match.hasMatch()) {
            Section section;
            section.level = int(match.captured(1).size());
            section.heading = match.captured(2);
            sections.push_back(section);
            inParagraph = false;
            continue;
        }
        if (sections.empty())
            continue;
        Section& section = sections.back();
        for (auto it = picture.globalMatch(line); it.hasNext();)
            section.pictures << it.next().captured(1);
        if (line.trimmed().isEmpty()) {
            inParagraph = false;
        } else if (item.match(line).hasMatch()) {
            ++section.listItems;
            inParagraph = true; // a list item's next lines belong to it
        } else if (line.startsWith(QLatin1Char('|'))) {
            ++section.tableRows;
        } else if (!inParagraph) {
            ++section.paragraphs;
            inParagraph = true;
        }
    }
    return sections;
}

// Every edition docs/manual/manual.<language>.md has each section of the
// English docs/manual/manual.md in the same order: the same headings' levels,
// as many paragraphs, list items, table rows and code blocks, and the same
// pictures.
TEST(Manuals, EachEditionHasEverySectionOfTheEnglishOne) {
    const QDir docs(QStringLiteral(MANUAL_DIR));
    const std::vector<Section> english = Sections(docs.filePath(QStringLiteral("manual.md")));
    ASSERT_GT(english.size(), 3u);
    const QStringList editions =
        docs.entryList({QStringLiteral("manual.*.md")}, QDir::Files, QDir::Name);
    for (const QString& edition : editions) {
        const std::vector<Section> sections = Sections(docs.filePath(edition));
        const std::string name = edition.toStdString();
        for (size_t i = 0; i < english.size(); ++i) {
            const std::string where =
                name + " beside the English \"" + english[i].heading.toStdString() + '"';
            if (i >= sections.size()) {
                ADD_FAILURE() << where << ": the section is missing";
                continue;
            }
            EXPECT_EQ(Describe(sections[i]), Describe(english[i]))
                << where << " (\"" << sections[i].heading.toStdString() << "\")";
        }
        EXPECT_EQ(sections.size(), english.size()) << name << " has other sections";
    }
}

// The edition's first heading is its title, which the build gives the PDF:
// each is in its own language, so none repeats the English title.
TEST(Manuals, EachEditionHasItsOwnTitle) {
    const QDir docs(QStringLiteral(MANUAL_DIR));
    const std::vector<Section> english = Sections(docs.filePath(QStringLiteral("manual.md")));
    ASSERT_FALSE(english.empty());
    ASSERT_EQ(english.front().level, 1);
    for (const QString& edition :
         docs.entryList({QStringLiteral("manual.*.md")}, QDir::Files, QDir::Name)) {
        const std::vector<Section> sections = Sections(docs.filePath(edition));
        ASSERT_FALSE(sections.empty()) << edition.toStdString();
        EXPECT_EQ(sections.front().level, 1) << edition.toStdString();
        EXPECT_NE(sections.front().heading, english.front().heading) << edition.toStdString();
    }
}

} // namespace
