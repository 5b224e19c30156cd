// The program's texts in every language it ships. In each, every window's
// captions can be read whole and overlap no other control at the windows'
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
#include "desktop/resources.h"
#include "desktop/translation.h"
#include "notices/notifywindows.h"
#include "settings/preferenceswindow.h"
#include "support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextLayout>
#include <QTranslator>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Language {
    const char* code;
    const char* preferences;             // "Preferences" in that language: the catalogue was read
    QFontDatabase::WritingSystem script; // what a font must draw for its texts
    const char* fontTag;                 // that script as fc-list's :lang= names it
};

constexpr auto kLatin = QFontDatabase::Latin;

// A failing case names its language.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

const Language kLanguages[] = {
    {"de", "Einstellungen", kLatin, "de"},
    {"fr", "Préférences", kLatin, "fr"},
    {"es", "Preferencias", kLatin, "es"},
    {"it", "Preferenze", kLatin, "it"},
    {"pt_BR", "Preferências", kLatin, "pt"},
    {"nl", "Voorkeuren", kLatin, "nl"},
    {"pl", "Preferencje", kLatin, "pl"},
    {"ru", "Параметры", QFontDatabase::Cyrillic, "ru"},
    {"ja", "設定", QFontDatabase::Japanese, "ja"},
    {"zh_CN", "首选项", QFontDatabase::SimplifiedChinese, "zh-cn"},
};

// Whether an installed font draws the language's script. Without one the
// checks that measure its texts are skipped, saying why.
bool HasFontFor(const Language& language) {
    return !QFontDatabase::families(language.script).isEmpty();
}

std::string NoFontFor(const Language& language) {
    return std::string("no installed font draws ") + language.code +
           " texts (fc-list :lang=" + language.fontTag +
           " lists none), so their sizes mean nothing: install a font for "
           "them (fonts-wqy-microhei draws Japanese and Chinese)";
}

// The program's catalogue for one language, installed for the length of a
// test.
class InLanguage {
public:
    explicit InLanguage(const char* code) {
        m_loaded = m_translator.load(QStringLiteral("orvanti-dozel_") + QLatin1String(code),
                                     ResourcesFolder());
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
        ASSERT_EQ(Tr("Preferences"), QString::fromUtf8(GetParam().preferences));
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

// The panel keeps room for the guide, so no title may be wider than it; and
// the guide is the language's own widest title, not wider.
TEST_P(EveryLanguage, TheStatusTitleGuideIsTheWidestTitle) {
    const QFontMetrics metrics(QApplication::font());
    const QString guide = Title::LabelGuide();
    const int longest = 9 * 3600 + 59 * 60;
    const QString titles[] = {
        Title::MenuTitle(true, CycleModes::ModeWork, 0, longest),
        Title::MenuTitle(true, CycleModes::ModeBreak, 0, longest),
        Title::MenuTitle(false, CycleModes::ModeWork, 0, longest),
    };
    EXPECT_NE(titles[0], QStringLiteral("Work 9h 59m")) << GetParam().code;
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
    QStringList texts = {Title::MenuTitle(true, CycleModes::ModeWork, 0, 3600),
                         Title::MenuTitle(true, CycleModes::ModeBreak, 0, 3600),
                         Title::MenuTitle(false, CycleModes::ModeWork, 0, 3600)};
    for (const MenuRow& row : App::MenuRows()) {
        if (row.caption)
            texts << Tr(row.caption);
    }
    for (const QString& text : texts) {
        EXPECT_EQ(Boxes(text, QApplication::font()), QString())
            << GetParam().code << ": \"" << text.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, EveryLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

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

} // namespace
