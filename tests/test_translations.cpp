// The program's texts in every language it ships. In each, every window's
// captions can be read whole and overlap no other control at the windows'
// fixed sizes; the notices and messages fit their boxes; and the status
// title fits the room its guide makes the panel keep.

#include "about/aboutwindow.h"
#include "app/cyclemodes.h"
#include "app/title.h"
#include "desktop/resources.h"
#include "desktop/translation.h"
#include "notices/notifywindows.h"
#include "settings/preferenceswindow.h"
#include "support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTranslator>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Language {
    const char* code;
    const char* preferences; // "Preferences" in that language: the catalogue was read
};

const Language kLanguages[] = {
    {"de", "Einstellungen"}, {"fr", "Préférences"},     {"es", "Preferencias"},
    {"it", "Preferenze"},    {"pt_BR", "Preferências"}, {"nl", "Voorkeuren"},
    {"pl", "Preferencje"},   {"ru", "Параметры"},       {"ja", "設定"},
    {"zh_CN", "首选项"},
};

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
    for (const char* english : kMessages) {
        const QString text = Tr(english);
        EXPECT_NE(text, QLatin1String(english)) << GetParam().code << " lacks \"" << english << '"';
        NotifyWindow* window = NotifyWindow::Instance();
        window->setMessage(text);
        ExpectCaptionsClear(window, std::string(GetParam().code) + " notice \"" + english + '"');
        CloseNow(window);
    }
}

// The panel keeps room for the guide, so no title may be wider than it; and
// the guide is the language's own widest title, not wider.
TEST_P(EveryLanguage, TheStatusTitleGuideIsTheWidestTitle) {
    const QFontMetrics metrics(QApplication::font());
    const QString guide = Tr("Break 9h 59m");
    const int longest = 9 * 3600 + 59 * 60;
    const QString titles[] = {
        Title::MenuTitle(true, CycleModes::ModeWork, 0, longest),
        Title::MenuTitle(true, CycleModes::ModeBreak, 0, longest),
        Title::MenuTitle(false, CycleModes::ModeWork, 0, longest),
    };
    int widest = 0;
    for (const QString& title : titles) {
        EXPECT_LE(metrics.horizontalAdvance(title), metrics.horizontalAdvance(guide))
            << GetParam().code << ": \"" << title.toStdString() << "\" is wider than the guide \""
            << guide.toStdString() << '"';
        widest = std::max(widest, metrics.horizontalAdvance(title));
    }
    EXPECT_EQ(metrics.horizontalAdvance(guide), widest) << GetParam().code;
    EXPECT_NE(titles[0], QStringLiteral("Work 9h 59m")) << GetParam().code;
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
