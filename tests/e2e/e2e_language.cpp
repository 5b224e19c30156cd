// The program in the user's language and through a screen reader: a start
// under a German locale shows German texts and stores exactly what an
// English start stores; over the accessibility bus every control that takes
// the keyboard focus has a name, and the break message announces its text.

#include "desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;
const QString kTitle = QStringLiteral("Orvanti Dozel");

// A first start that shows the preferences, and a one-minute work period
// that ends in a silent break message.
const QStringList kSettings = {"FirstTime=True",      "ShowPrefsOnStart=True", "WorkMins=1",
                               "PlayWorkSound=False", "PlayBreakSound=False",  "WorkSpeak=False",
                               "BreakSpeak=False",    "WorkMsg=False",         "BreakMsg=True"};

// A locale of the C library's for the program, made in a folder of the
// test's own (no root needed): LOCPATH points there.
bool MakeLocale(const QString& folder, const QString& name, const QString& source) {
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), source, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     QDir(folder).filePath(name)});
    localedef.waitForFinished(60000);
    return QFileInfo(QDir(folder).filePath(name + QStringLiteral("/LC_MESSAGES"))).exists();
}

class Language : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
        desktop.WriteSettings(kSettings);
        desktop.ExposeToScreenReaders();
        desktop.SetEnvironment(QStringLiteral("LANGUAGE"), QString());
        desktop.SetEnvironment(QStringLiteral("LC_ALL"), QString());
        desktop.SetEnvironment(QStringLiteral("LC_MESSAGES"), QString());
    }

    // Starts the program under this LANG and waits for its first-run notice,
    // which reads `notice`, on the accessibility bus (the first look waits
    // for the bus to start as well): the notice's window, or an empty object.
    QJsonObject LaunchUntilNotice(const QString& lang, const QString& notice) {
        desktop.SetEnvironment(QStringLiteral("LANG"), lang);
        if (!desktop.Launch() || !desktop.WaitForItem(kWait))
            return {};
        return desktop.WaitForScreenReaderWindow(notice, 3 * kWait);
    }

    // Return on the notice, as a user may answer it.
    void DismissNotice() {
        const QStringList notices = desktop.WindowsTitled(kTitle);
        ASSERT_FALSE(notices.isEmpty());
        ASSERT_TRUE(desktop.PressKey(notices.first(), QStringLiteral("Return")));
    }

    PrivateDesktop desktop;
};

// What a German and an English start each store: the preferences are open
// at quit, so the window's controls are saved as well.
QByteArray g_englishSettings;

TEST_F(Language, EnglishStartIsReadAloudWholeAndAnnouncesTheBreak) {
    const QString notice = QStringLiteral(
        "You should see the icon for Orvanti Dozel in your menu bar status area, click on it to "
        "access the application's menu.");
    const QJsonObject noticeWindow = LaunchUntilNotice(QStringLiteral("C.UTF-8"), notice);
    ASSERT_FALSE(noticeWindow.isEmpty())
        << "the first-run notice is not on the accessibility bus: "
        << QJsonDocument(desktop.ScreenReaderWindows()).toJson().toStdString();
    // Nobody clicked for it: a notification, read as it appears.
    EXPECT_EQ(noticeWindow[QLatin1String("role")].toString(), QStringLiteral("notification"));
    EXPECT_EQ(noticeWindow[QLatin1String("description")].toString(), notice);
    DismissNotice();
    if (HasFatalFailure())
        return;

    // The preferences window: every control that takes the focus, on both
    // pages, says what it is.
    const QJsonObject prefs = desktop.WaitForScreenReaderWindow(QStringLiteral("Apply"), kWait);
    ASSERT_FALSE(prefs.isEmpty()) << "the preferences window is not on the accessibility bus";
    QStringList unnamed;
    QStringList named;
    for (const QJsonValue& control : prefs[QLatin1String("controls")].toArray()) {
        if (!control[QLatin1String("focusable")].toBool())
            continue;
        const QString name = control[QLatin1String("name")].toString();
        if (name.trimmed().isEmpty())
            unnamed << control[QLatin1String("role")].toString();
        else
            named << name;
    }
    EXPECT_TRUE(unnamed.isEmpty()) << "focusable controls without a name: "
                                   << unnamed.join(QStringLiteral(", ")).toStdString();
    for (const char* expected :
         {"Work period length", "Work message background colour", "Break message background colour",
          "Custom break message", "Work sound volume", "Add application to your log-in items"})
        EXPECT_TRUE(named.contains(QLatin1String(expected))) << expected;

    // The work minute ends: the break message is a notification whose text
    // a screen reader reads.
    const QString breakText = QStringLiteral("Time to take a break from this computer!");
    const QJsonObject message = desktop.WaitForScreenReaderWindow(breakText, 90000);
    ASSERT_FALSE(message.isEmpty()) << "the break message is not on the accessibility bus";
    EXPECT_EQ(message[QLatin1String("role")].toString(), QStringLiteral("notification"));
    EXPECT_EQ(message[QLatin1String("description")].toString(), breakText);

    EXPECT_TRUE(desktop.Terminate(kWait));
    g_englishSettings = desktop.ReadSettings();
}

TEST_F(Language, GermanStartShowsGermanTextsAndStoresWhatEnglishDoes) {
    ASSERT_FALSE(g_englishSettings.isEmpty()) << "the English start did not run";
    QTemporaryDir locales;
    if (MakeLocale(locales.path(), QStringLiteral("de_DE.UTF-8"), QStringLiteral("de_DE")))
        desktop.SetEnvironment(QStringLiteral("LOCPATH"), locales.path());
    const QString notice = QStringLiteral(
        "Das Symbol von Orvanti Dozel erscheint jetzt im Statusbereich der Leiste. Klicken Sie "
        "darauf, um das Menü des Programms zu öffnen.");
    ASSERT_FALSE(LaunchUntilNotice(QStringLiteral("de_DE.UTF-8"), notice).isEmpty())
        << "no German first-run notice";
    EXPECT_EQ(
        desktop.MenuLabels(),
        QStringList({"Starten/Anhalten", "Zähler zurücksetzen", "-", "1 min aufschieben",
                     "5 min aufschieben", "Um eigene Zeit aufschieben", "-", "Modus wechseln", "-",
                     "Einstellungen", "Hilfe", "Website", "Über", "Orvanti Dozel beenden"}));

    DismissNotice();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(
        WaitUntil([&] { return desktop.ToolTip().startsWith(QLatin1String("Arbeit ")); }, kWait))
        << "tool tip is " << desktop.ToolTip().toStdString();
    ASSERT_FALSE(desktop.WaitForScreenReaderWindow(QStringLiteral("Anwenden"), kWait).isEmpty())
        << "no German preferences window";
    // A command chosen by its German label runs.
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Starten/Anhalten")));
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Angehalten"), kWait))
        << "tool tip is " << desktop.ToolTip().toStdString();

    EXPECT_TRUE(desktop.Terminate(kWait));
    EXPECT_EQ(desktop.ReadSettings(), g_englishSettings);
}

} // namespace
