// The program's texts in every language it ships (each catalogue under
// translations/). In each, no two captions of a menu or of a window share an
// access key, no caption is shrunk below 7 points, every window's captions
// can be read whole and overlap no other control at the windows'
// fixed sizes; the notices and messages fit their boxes; the status title
// fits the room its guide makes the panel keep; and no text of a window or
// of the status menu is drawn as boxes for want of a glyph. Sizes measured
// without a font for the language's script mean nothing (each character a
// box of the fallback font's), so those checks are skipped, saying which
// font is missing, where the machine has none.

#include "about/aboutwindow.h"
#include "app/app.h"
#include "app/cyclemodes.h"
#include "app/menuitem.h"
#include "app/title.h"
#include "base/resources.h"
#include "base/translation.h"
#include "notices/notifywindows.h"
#include "settings/preferenceswindow.h"
#include "support/support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Language {
    std::string code;                    // as the catalogue's file names it: "de", "pt_BR"
    QFontDatabase::WritingSystem script; // what a font must draw for its texts
    std::string fontTag;                 // that script as fc-list's :lang= names it
};

// A failing case names its language.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

// Every language with a catalogue in translations/, and the script its texts
// are written in.
std::vector<Language> Languages() {
    std::vector<Language> languages;
    const QStringList files = QDir(QStringLiteral(SOURCE_DIR "/translations"))
                                  .entryList({QStringLiteral("orvanti-dozel_*.ts")}, QDir::Files);
    for (QString file : files) {
        const QString code =
            file.remove(QStringLiteral("orvanti-dozel_")).remove(QStringLiteral(".ts"));
        const QLocale locale(code);
        QFontDatabase::WritingSystem script = QFontDatabase::Latin;
        QString tag = code.section(QLatin1Char('_'), 0, 0);
        switch (locale.script()) {
        case QLocale::CyrillicScript:
            script = QFontDatabase::Cyrillic;
            break;
        case QLocale::GreekScript:
            script = QFontDatabase::Greek;
            break;
        case QLocale::KoreanScript:
            script = QFontDatabase::Korean;
            break;
        case QLocale::JapaneseScript:
            script = QFontDatabase::Japanese;
            break;
        case QLocale::SimplifiedHanScript:
            script = QFontDatabase::SimplifiedChinese;
            tag = QStringLiteral("zh-cn");
            break;
        case QLocale::TraditionalHanScript:
            script = QFontDatabase::TraditionalChinese;
            tag = QStringLiteral("zh-tw");
            break;
        default:
            break;
        }
        languages.push_back({code.toStdString(), script, tag.toStdString()});
    }
    return languages;
}

// Whether an installed font draws the language's script. Without one the
// checks that measure its texts are skipped, saying why.
bool HasFontFor(const Language& language) {
    return !QFontDatabase::families(language.script).isEmpty();
}

std::string NoFontFor(const Language& language) {
    return "no installed font draws " + language.code +
           " texts (fc-list :lang=" + language.fontTag +
           " lists none), so their sizes mean nothing: install a font for "
           "them (fonts-wqy-microhei draws Japanese and Chinese)";
}

// The program's catalogue for one language, installed for the length of a
// test.
class InLanguage {
public:
    explicit InLanguage(const std::string& code) {
        m_loaded = m_translator.load(
            QStringLiteral("orvanti-dozel_") + QString::fromStdString(code), ResourcesFolder());
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~InLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// Whether the control would be seen with its window: hidden neither itself
// nor by a container, a tab page counting as shown.
bool Shown(const QWidget* widget, const QWidget* window) {
    for (const QWidget* at = widget; at && at != window; at = at->parentWidget()) {
        if (at->isHidden() && !at->objectName().startsWith(QLatin1String("page")))
            return false;
    }
    return true;
}

QString ShownCaption(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Whether every character of the text is drawn by the font or one of the
// fonts the toolkit falls back to: where none has a glyph, a box is drawn
// (glyph 0).
bool Drawable(const QString& text, const QFont& font) {
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')), font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            return false;
    }
    return true;
}

// The characters of the text drawn as boxes, or empty text.
QString Boxes(const QString& text, const QFont& font) {
    if (Drawable(text, font))
        return {};
    QString boxes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!character.trimmed().isEmpty() && !Drawable(character, font))
            boxes += character;
        i += length - 1;
    }
    return boxes.isEmpty() ? text : boxes;
}

// Every text the window shows, its menus' included, is drawn without boxes.
void ExpectNoBoxes(const QWidget* window, const std::string& where) {
    const auto expect = [&](const QString& name, const QString& text, const QFont& font) {
        const QString boxes = Boxes(text, font);
        EXPECT_TRUE(boxes.isEmpty())
            << where << ": " << name.toStdString() << " \"" << text.toStdString()
            << "\" is drawn with boxes for \"" << boxes.toStdString() << '"';
    };
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<const QLabel*>(control); label && label->pixmap().isNull())
            expect(label->objectName(), label->text(), label->font());
        else if (auto* button = qobject_cast<const QAbstractButton*>(control))
            expect(button->objectName(), ShownCaption(button->text()), button->font());
        else if (auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int i = 0; i < tabs->count(); ++i)
                expect(QStringLiteral("tab"), tabs->tabText(i), tabs->font());
        } else if (auto* menu = qobject_cast<const QMenu*>(control)) {
            expect(QStringLiteral("menu"), ShownCaption(menu->title()), menu->font());
            for (const QAction* action : menu->actions())
                expect(QStringLiteral("menu entry"), ShownCaption(action->text()), menu->font());
        }
    }
}

struct Caption {
    const QWidget* control;
    QRect drawn;   // in window coordinates
    QString fault; // empty when the caption is whole
};

// Where a control's caption is drawn, and whether all of it is.
std::optional<Caption> CaptionOf(const QWidget* control, const QWidget* window) {
    const QRect box(control->mapTo(window, QPoint()), control->size());
    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        const QRect inside = label->contentsRect().translated(box.topLeft());
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, inside.width(), INT_MAX),
                                     Qt::TextWordWrap | label->alignment(), label->text());
            const QRect drawn(inside.topLeft(), QSize(inside.width(), needed.height()));
            return Caption{control, drawn.intersected(box),
                           needed.height() > inside.height()
                               ? QStringLiteral("needs %1 pixels of height, has %2")
                                     .arg(needed.height())
                                     .arg(inside.height())
                               : QString()};
        }
        const int width = metrics.horizontalAdvance(label->text());
        const int left = label->alignment() & Qt::AlignHCenter
                             ? inside.left() + (inside.width() - width) / 2
                             : inside.left();
        return Caption{
            control, QRect(left, box.top(), std::min(width, inside.width()), box.height()),
            width > inside.width()
                ? QStringLiteral("needs %1 pixels, has %2").arg(width).arg(inside.width())
                : QString()};
    }
    if (auto* box_ = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box_);
        const int mark = box_->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box_) +
                         box_->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box_);
        const int width = metrics.horizontalAdvance(ShownCaption(box_->text()));
        return Caption{
            control,
            QRect(box.left(), box.top(), std::min(box.width(), mark + width), box.height()),
            mark + width > box.width()
                ? QStringLiteral("needs %1 pixels, has %2").arg(mark + width).arg(box.width())
                : QString()};
    }
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int width = metrics.horizontalAdvance(ShownCaption(button->text()));
        return Caption{
            control, box,
            width > inside.width()
                ? QStringLiteral("needs %1 pixels, has %2").arg(width).arg(inside.width())
                : QString()};
    }
    if (auto* tabs = qobject_cast<const QTabBar*>(control)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const int width = metrics.horizontalAdvance(tabs->tabText(i));
            if (width > tabs->tabRect(i).width())
                return Caption{control, box,
                               QStringLiteral("tab \"%1\" cut off").arg(tabs->tabText(i))};
        }
        return Caption{control, QRect(box.topLeft(), tabs->sizeHint()), QString()};
    }
    return std::nullopt;
}

// Widgets that hold controls: the window, its content area, the tab panel
// and its pages. They are not in a caption's way.
bool Holds(const QWidget* widget, const QWidget* window) {
    return widget == window || widget->objectName() == QLatin1String("content") ||
           widget->objectName().startsWith(QLatin1String("page")) || widget->inherits("TabPanel");
}

// The tab page a control sits on, or nullptr for one seen with every page.
const QWidget* PageOf(const QWidget* control) {
    for (const QWidget* at = control->parentWidget(); at; at = at->parentWidget()) {
        if (at->objectName().startsWith(QLatin1String("page")))
            return at;
    }
    return nullptr;
}

// Every caption of the window is whole and lies clear of every other
// control.
void ExpectCaptionsClear(const QWidget* window, const std::string& where) {
    ExpectNoBoxes(window, where);
    QList<const QWidget*> controls;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (Holds(child, window) || child->objectName().isEmpty() || !child->parentWidget() ||
            !Holds(child->parentWidget(), window) || !Shown(child, window))
            continue;
        controls.append(child);
    }
    std::vector<Caption> captions;
    for (const QWidget* control : controls) {
        if (auto caption = CaptionOf(control, window)) {
            // A caption is never shrunk below 7 points to fit: too long a
            // wording shows as not fitting instead.
            EXPECT_GE(control->font().pointSizeF(), 7.0)
                << where << ": " << control->objectName().toStdString() << " \""
                << control->property("text").toString().toStdString() << "\" is drawn at "
                << control->font().pointSizeF() << " points";
            EXPECT_TRUE(caption->fault.isEmpty())
                << where << ": " << control->objectName().toStdString() << " \""
                << control->property("text").toString().toStdString() << "\" "
                << caption->fault.toStdString();
            captions.push_back(*caption);
        }
    }
    for (const Caption& caption : captions) {
        for (const QWidget* other : controls) {
            if (other == caption.control)
                continue;
            // Controls on different tab pages are never seen together.
            const QWidget* page = PageOf(caption.control);
            const QWidget* otherPage = PageOf(other);
            if (page && otherPage && page != otherPage)
                continue;
            QRect otherRect(other->mapTo(window, QPoint()), other->size());
            for (const Caption& drawn : captions) {
                if (drawn.control == other)
                    otherRect = drawn.drawn;
            }
            EXPECT_FALSE(caption.drawn.intersects(otherRect))
                << where << ": the caption of " << caption.control->objectName().toStdString()
                << " \"" << caption.control->property("text").toString().toStdString()
                << "\" runs into " << other->objectName().toStdString();
        }
    }
}

void CloseNow(NotificationWindow* window);

// The access key a caption marks with "&" (lower case), or none.
QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i; // "&&" is a drawn "&"
    }
    return {};
}

// No two captions of one group share an access key.
void ExpectUniqueKeys(const QStringList& captions, const std::string& where) {
    QHash<QChar, QString> taken;
    for (const QString& caption : captions) {
        const QChar key = AccessKey(caption);
        if (key.isNull())
            continue;
        EXPECT_FALSE(taken.contains(key))
            << where << ": \"" << caption.toStdString() << "\" and \""
            << taken.value(key).toStdString() << "\" share the access key "
            << QString(key).toStdString();
        taken.insert(key, caption);
    }
}

// Within each menu, and among everything a window shows at once (its menu
// bar's titles, the controls seen with every page and those of one page),
// every access key is different.
void ExpectUniqueAccessKeys(const QWidget* window, const std::string& where) {
    QHash<const QWidget*, QStringList> byPage; // nullptr: seen with every page
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // A menu is hidden until opened, and its keys count among its own.
        if (auto* menu = qobject_cast<const QMenu*>(control)) {
            QStringList items;
            for (const QAction* action : menu->actions())
                items << action->text();
            ExpectUniqueKeys(items, where + " menu \"" + menu->title().toStdString() + '"');
            continue;
        }
        if (!Shown(control, window))
            continue;
        QStringList& captions = byPage[PageOf(control)];
        if (auto* button = qobject_cast<const QAbstractButton*>(control))
            captions << button->text();
        else if (auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            captions << label->text();
        else if (auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
        } else if (auto* bar = qobject_cast<const QMenuBar*>(control)) {
            for (const QAction* action : bar->actions())
                captions << action->text();
        }
    }
    const QStringList everywhere = byPage.value(nullptr);
    ExpectUniqueKeys(everywhere, where);
    for (auto page = byPage.cbegin(); page != byPage.cend(); ++page) {
        if (page.key())
            ExpectUniqueKeys(everywhere + page.value(),
                             where + " page " + page.key()->objectName().toStdString());
    }
}

// Every window of the program and the status menu, in the language
// installed.
void ExpectUniqueAccessKeysEverywhere(const std::string& where) {
    PreferencesWindow* prefs = PreferencesWindow::Instance();
    ExpectUniqueAccessKeys(prefs, where + " preferences");
    delete prefs;
    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    ExpectUniqueAccessKeys(about.get(), where + " About");
    for (NotificationWindow* window : std::initializer_list<NotificationWindow*>{
             MsgWindow::Instance(), NotifyWindow::Instance(), AskWindow::Instance()}) {
        ExpectUniqueAccessKeys(window, where + ' ' + window->objectName().toStdString());
        CloseNow(window);
    }
    QStringList status;
    for (const MenuRow& row : App::MenuRows()) {
        if (row.caption)
            status << Tr(row.caption);
    }
    ExpectUniqueKeys(status, where + " status menu");
}

// The notices, questions and standard messages, as the program writes them.
const char* const kMessages[] = {
    "Time to take a break from this computer!",
    "Break time is over, you can start using the computer again.",
    "Postpone can only be used in work or break mode.",
    "You should see the icon for Orvanti Dozel in your menu bar status area, click on it to "
    "access the application's menu.",
    "This application requires a desktop with a system tray (status area).",
    "Would you like to reset the counter to reflect your changes?",
    "User manual was not found, it is missing.",
    "Unable to open the user manual.",
    "This application requires a desktop with a system tray (status area). On GNOME, install "
    "gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.",
};

void CloseNow(NotificationWindow* window) {
    window->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class EveryLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        ASSERT_TRUE(language.Loaded())
            << "no catalogue for " << GetParam().code << " in " << ResourcesFolder().toStdString();
        // The catalogue was read: "Preferences" is not the English one.
        ASSERT_NE(Tr("Preferences"), QStringLiteral("Preferences")) << GetParam().code;
    }
    InLanguage language{GetParam().code};
};

TEST_P(EveryLanguage, EveryWindowsCaptionsFitAndOverlapNothing) {
    if (!HasFontFor(GetParam()))
        GTEST_SKIP() << NoFontFor(GetParam());
    const std::string code = GetParam().code;
    PreferencesWindow* prefs = PreferencesWindow::Instance();
    ExpectCaptionsClear(prefs, code + " preferences");
    delete prefs;

    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    ExpectCaptionsClear(about.get(), code + " About");

    MsgWindow* message = MsgWindow::Instance();
    message->setMessage(Tr(kMessages[0]));
    ExpectCaptionsClear(message, code + " message");
    CloseNow(message);

    AskWindow* ask = AskWindow::Instance();
    ask->setMessage(Tr(kMessages[5]));
    ExpectCaptionsClear(ask, code + " question");
    CloseNow(ask);
}

TEST_P(EveryLanguage, EveryNoticeAndMessageIsTranslatedAndFitsItsWindow) {
    for (const char* english : kMessages)
        EXPECT_NE(Tr(english), QLatin1String(english))
            << GetParam().code << " lacks \"" << english << '"';
    if (!HasFontFor(GetParam()))
        GTEST_SKIP() << NoFontFor(GetParam());
    for (const char* english : kMessages) {
        NotifyWindow* window = NotifyWindow::Instance();
        window->setMessage(Tr(english));
        ExpectCaptionsClear(window, std::string(GetParam().code) + " notice \"" + english + '"');
        CloseNow(window);
    }
}

TEST_P(EveryLanguage, AccessKeysAreUniqueInEachMenuAndWindow) {
    ExpectUniqueAccessKeysEverywhere(GetParam().code);
}

// The panel keeps room for the guide, so no title may be wider than it; and
// the guide is the language's own widest title, not wider.
TEST_P(EveryLanguage, TheStatusTitleGuideIsTheWidestTitle) {
    const QFontMetrics metrics(QApplication::font());
    const QString guide = Title::LabelGuide();
    // Each shape a title takes: hours and minutes, whole hours, minutes,
    // seconds, in both modes, and paused.
    QStringList titles{Title::MenuTitle({CycleModes::ModeWork, false, 60})};
    for (const int mode : {CycleModes::ModeWork, CycleModes::ModeBreak}) {
        for (const int left : {9 * 3600 + 59 * 60, 10 * 3600, 59 * 60, 59})
            titles.append(Title::MenuTitle({mode, true, left}));
    }
    EXPECT_NE(titles[1], QStringLiteral("Work 9h 59m")) << GetParam().code;
    if (!HasFontFor(GetParam()))
        GTEST_SKIP() << NoFontFor(GetParam());
    int widest = 0;
    for (const QString& title : titles) {
        EXPECT_LE(metrics.horizontalAdvance(title), metrics.horizontalAdvance(guide))
            << GetParam().code << ": \"" << title.toStdString() << "\" is wider than the guide \""
            << guide.toStdString() << '"';
        widest = std::max(widest, metrics.horizontalAdvance(title));
    }
    EXPECT_EQ(metrics.horizontalAdvance(guide), widest) << GetParam().code;
}

// The status menu's entries and the status title, which the panel draws in
// the desktop's font (and the program's own menu does on an XEmbed tray),
// have a glyph for every character.
TEST_P(EveryLanguage, TheStatusMenuAndTitleHaveNoBoxes) {
    if (!HasFontFor(GetParam()))
        GTEST_SKIP() << NoFontFor(GetParam());
    QStringList texts = {Title::MenuTitle({CycleModes::ModeWork, true, 3600}),
                         Title::MenuTitle({CycleModes::ModeBreak, true, 3600}),
                         Title::MenuTitle({CycleModes::ModeWork, false, 3600})};
    for (const MenuRow& row : App::MenuRows()) {
        if (row.caption)
            texts << Tr(row.caption);
    }
    for (const QString& text : texts) {
        EXPECT_EQ(Boxes(text, QApplication::font()), QString())
            << GetParam().code << ": \"" << text.toStdString() << '"';
    }
}

// The software centre's description gives titles the program shows, in the
// language's own words and units (translations/metadata/<language>.txt,
// P1): a work title with 59 minutes left and a break title with 15.
TEST_P(EveryLanguage, TheSoftwareCentreQuotesTitlesAsTheProgramShowsThem) {
    QFile file(QStringLiteral(SOURCE_DIR "/translations/metadata/%1.txt")
                   .arg(QString::fromStdString(GetParam().code)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QString description;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("P1=")))
            description = line.mid(3);
    }
    for (const auto& [mode, left] :
         {std::pair{CycleModes::ModeWork, 59 * 60}, std::pair{CycleModes::ModeBreak, 15 * 60}}) {
        const QString title = Title::MenuTitle(CycleState{mode, true, left});
        EXPECT_TRUE(description.contains(title))
            << GetParam().code << ": the description does not show the title \""
            << title.toStdString() << "\": " << description.toStdString();
    }
}

// A text that repeats another is translated with the other's words: a
// notice that extends a shorter one, a button that does what its neighbour
// does and more, the status title that names the preferences' tab, the
// hours written alike with and without minutes.
struct Repeat {
    const char* part;
    const char* whole;
    bool begins; // the whole begins with the part, else holds it somewhere
};

const Repeat kRepeats[] = {
    {"Unable to open the user manual.",
     "Unable to open the user manual. It is the file \"%1\": open it with a PDF viewer.", true},
    {"This application requires a desktop with a system tray (status area).", kMessages[8], true},
    {"Apply", "Apply && hide", true},
    {"Work", "Work %1", true},
    {"Break", "Break %1", true},
    {"%1h", "%1h %2m", true},
    {"Preferences", " - Preferences", false},
};

TEST_P(EveryLanguage, ATextThatRepeatsAnotherUsesItsWords) {
    for (const Repeat& repeat : kRepeats) {
        const QString part = Tr(repeat.part);
        const QString whole = Tr(repeat.whole);
        EXPECT_TRUE(repeat.begins ? whole.startsWith(part) : whole.contains(part))
            << GetParam().code << ": \"" << whole.toStdString() << "\" does not "
            << (repeat.begins ? "begin with" : "hold") << " \"" << part.toStdString()
            << "\", the translation of \"" << repeat.part << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, EveryLanguage, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param.code;
                         });

TEST(English, AccessKeysAreUniqueInEachMenuAndWindow) {
    ExpectUniqueAccessKeysEverywhere("English");
}

// English is the language the texts are written in: every window passes the
// same checks without a catalogue.
TEST(English, EveryWindowsCaptionsFitAndOverlapNothing) {
    PreferencesWindow* prefs = PreferencesWindow::Instance();
    ExpectCaptionsClear(prefs, "English preferences");
    delete prefs;
    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    ExpectCaptionsClear(about.get(), "English About");
    for (const char* english : kMessages) {
        NotifyWindow* window = NotifyWindow::Instance();
        window->setMessage(Tr(english));
        EXPECT_EQ(window->message(), QLatin1String(english));
        ExpectCaptionsClear(window, std::string("English notice \"") + english + '"');
        CloseNow(window);
    }
}

// ---------------------------------------------------------------------------
// The catalogues and the code in step

// One message of a catalogue.
struct Entry {
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// The messages of a .ts file by context and source text.
QMap<QString, Entry> ReadCatalogue(const QString& path) {
    QMap<QString, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            entries.insert(context + QLatin1String(" / ") + source, entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// What lupdate finds in the code now, as a fresh catalogue.
QMap<QString, Entry> TextsOfTheCode() {
    static const QMap<QString, Entry> texts = [] {
        QTemporaryDir dir;
        const QString scratch = dir.filePath(QStringLiteral("code.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE_EXE),
                      {QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-silent"), QStringLiteral(SOURCE_DIR "/src"),
                       QStringLiteral("-ts"), scratch});
        EXPECT_TRUE(lupdate.waitForFinished(120000));
        EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        return ReadCatalogue(scratch);
    }();
    return texts;
}

// The numbered places (%1, %2) a text fills in.
QStringList Places(const QString& text) {
    QStringList places;
    static const QRegularExpression place(QStringLiteral("%\\d"));
    for (auto it = place.globalMatch(text); it.hasNext();)
        places << it.next().captured();
    places.sort();
    return places;
}

// Every catalogue holds every text the code marks, translated and with the
// same places to fill, and nothing the code no longer has. The fix for a
// failure is the target orvanti-dozel_lupdate, then translating what it
// adds.
TEST(Catalogues, HoldEveryTextOfTheCodeAndNothingElse) {
    const QMap<QString, Entry> code = TextsOfTheCode();
    ASSERT_GT(code.size(), 50) << "lupdate found too few texts in the code";
    const std::vector<Language> languages = Languages();
    ASSERT_FALSE(languages.empty());
    for (const Language& language : languages) {
        const QString path = QStringLiteral(SOURCE_DIR "/translations/orvanti-dozel_%1.ts")
                                 .arg(QString::fromStdString(language.code));
        const QMap<QString, Entry> catalogue = ReadCatalogue(path);
        for (auto it = code.cbegin(); it != code.cend(); ++it) {
            const auto found = catalogue.constFind(it.key());
            if (found == catalogue.cend()) {
                ADD_FAILURE() << language.code << " lacks \"" << it.key().toStdString() << '"';
            } else if (found->type == QLatin1String("unfinished") || found->translation.isEmpty()) {
                ADD_FAILURE() << language.code << " leaves \"" << it.key().toStdString()
                              << "\" untranslated";
            } else {
                const QString source = it.key().section(QLatin1String(" / "), 1);
                EXPECT_EQ(Places(found->translation), Places(source))
                    << language.code << ": \"" << found->translation.toStdString()
                    << "\" fills other places than \"" << source.toStdString() << '"';
            }
        }
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            EXPECT_TRUE(code.contains(it.key()) && it->type != QLatin1String("vanished") &&
                        it->type != QLatin1String("obsolete"))
                << language.code << " keeps \"" << it.key().toStdString()
                << "\", which the code no longer has"
                << (it->type.isEmpty() ? "" : " (marked " + it->type.toStdString() + ")");
        }
    }
}

// Each catalogue quotes a name (%1) one way and writes apostrophes one way:
// "„%1“" beside "\"%1\"", or "l'heure" beside "l’extension", reads as two
// hands at work.
TEST(Catalogues, EachQuotesAndWritesApostrophesOneWay) {
    static const QRegularExpression quoted(QStringLiteral(
        "([\"“”„«»‘’「」『』])[\\x{a0}\\x{202f} ]?%\\d[\\x{a0}\\x{202f} ]?([\"“”„«»‘’「」『』])"));
    static const QRegularExpression apostrophe(QStringLiteral("(?<=\\w)(['’])(?=\\w)"));
    for (const Language& language : Languages()) {
        const QString path = QStringLiteral(SOURCE_DIR "/translations/orvanti-dozel_%1.ts")
                                 .arg(QString::fromStdString(language.code));
        QMap<QString, QString> quotes;      // a style and one text that uses it
        QMap<QString, QString> apostrophes; // the same
        const QMap<QString, Entry> catalogue = ReadCatalogue(path);
        for (const Entry& entry : catalogue) {
            for (auto it = quoted.globalMatch(entry.translation); it.hasNext();) {
                const auto match = it.next();
                quotes.insert(match.captured(1) + QStringLiteral("%1") + match.captured(2),
                              entry.translation);
            }
            for (auto it = apostrophe.globalMatch(entry.translation); it.hasNext();)
                apostrophes.insert(it.next().captured(1), entry.translation);
        }
        for (const QMap<QString, QString>* styles : {&quotes, &apostrophes}) {
            EXPECT_LE(styles->size(), 1)
                << language.code << " mixes " << QStringList(styles->keys()).join(' ').toStdString()
                << ":\n  "
                << QStringList(styles->values()).join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// Every language of the program's texts has the desktop's and the software
// centre's texts too, and each language's file has all of them.
TEST(Catalogues, EachLanguageHasItsDesktopAndSoftwareCentreTexts) {
    const QStringList keys = {"GenericName", "Comment", "Keywords", "P1", "P2",
                              "L1",          "L2",      "L3",       "P3", "Caption"};
    const QDir folder(QStringLiteral(SOURCE_DIR "/translations/metadata"));
    QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files);
    files.removeAll(QStringLiteral("README.txt"));
    for (const Language& language : Languages()) {
        const QString name = QString::fromStdString(language.code) + QStringLiteral(".txt");
        EXPECT_TRUE(files.contains(name)) << "no translations/metadata/" << name.toStdString();
    }
    for (const QString& name : std::as_const(files)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QSet<QString> found;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            if (!line.startsWith(QLatin1Char('#')) && keys.contains(key) &&
                !line.section(QLatin1Char('='), 1).trimmed().isEmpty())
                found << key;
        }
        for (const QString& key : keys)
            EXPECT_TRUE(found.contains(key))
                << name.toStdString() << " lacks " << key.toStdString();
    }
}

// Records every program text the windows ask a catalogue for.
class RecordingCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        asked.insert(QLatin1String(context) + QLatin1String(" / ") + QString::fromUtf8(source));
        return QString();
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> asked;
};

// The texts a shown window shows: captions, tabs, menus, tips and the
// names read to a screen reader.
QSet<QString> ShownTexts(const QWidget* window) {
    QSet<QString> texts{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() && !qobject_cast<const QMenu*>(widget))
            continue;
        texts << widget->toolTip() << widget->accessibleName();
        if (auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (auto* menu = qobject_cast<const QMenu*>(widget)) {
            texts << menu->title();
            for (const QAction* action : menu->actions())
                texts << action->text();
        }
    }
    return texts;
}

// Every text the program translates and shows in its windows, its menus and
// the status menu is one lupdate finds in the code: a text shown through
// Tr() without a QT_TRANSLATE_NOOP mark would reach no catalogue. The
// program's name and captions without a letter ("+") are not translated.
TEST(Catalogues, EveryTextShownIsMarkedInTheCode) {
    RecordingCatalogue recorder;
    QCoreApplication::installTranslator(&recorder);
    QSet<QString> shown;
    PreferencesWindow* prefs = PreferencesWindow::Instance();
    prefs->show();
    shown += ShownTexts(prefs);
    delete prefs;
    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    shown += ShownTexts(about.get());
    about.reset();
    for (NotificationWindow* window : std::initializer_list<NotificationWindow*>{
             MsgWindow::Instance(), NotifyWindow::Instance(), AskWindow::Instance()}) {
        window->setMessage(Tr(kMessages[0]));
        window->show();
        shown += ShownTexts(window);
        CloseNow(window);
    }
    for (const MenuRow& row : App::MenuRows()) {
        if (row.caption)
            shown << Tr(row.caption);
    }
    for (const char* english : kMessages)
        shown << Tr(english);
    for (const auto& [running, mode] : {std::pair{true, CycleModes::ModeWork},
                                        {true, CycleModes::ModeBreak},
                                        {false, CycleModes::ModeWork}})
        shown << Title::MenuTitle({mode, running, 3600});
    QCoreApplication::removeTranslator(&recorder);

    const QMap<QString, Entry> code = TextsOfTheCode();
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    int checked = 0;
    for (const QString& text : std::as_const(recorder.asked)) {
        const QString english = text.section(QLatin1String(" / "), 1);
        if (!text.startsWith(QLatin1String("OrvantiDozel / ")) || !english.contains(letter) ||
            english == QLatin1String("Orvanti Dozel"))
            continue;
        // A placeholder the window replaces as it opens is not shown.
        if (!shown.contains(english) || english == QLatin1String("Untitled") ||
            english == QLatin1String("info..."))
            continue;
        ++checked;
        EXPECT_TRUE(code.contains(text))
            << '"' << english.toStdString() << "\" is shown but not marked for lupdate";
    }
    EXPECT_GT(checked, 50);
}

} // namespace
