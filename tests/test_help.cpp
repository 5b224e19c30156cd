// The Help and Website commands: where the manual is looked for, what is
// handed to the desktop, and which notice the user sees when it fails.

#include "app/help.h"
#include "app/services.h"
#include "base/resources.h"
#include "buildinfo.h"
#include "support/support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Records what would have been opened and answers as told.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        services = std::make_unique<ServicesScope>([this](Services& set) {
            set.openUrl = [this](const QUrl& url) {
                opened << url;
                return openerAnswer;
            };
        });
    }
    void TearDown() override { services.reset(); }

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

} // namespace
