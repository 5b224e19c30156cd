#include "widgets/controlbuilder.h"

#include "base/translation.h"
#include "widgets/accessibility.h"
#include "widgets/smartcolorwell.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The font a label was built with, before its caption was fitted.
constexpr const char* kCaptionFont = "captionFont";
// Caption fitting stops at this size: smaller letters are too hard to read.
constexpr qreal kSmallestCaption = 7.0;
} // namespace

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
    event->accept();
}

void ClickLabel::Press() {
    emit MouseDown(width() / 2, height() / 2);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        Press();
        return;
    }
    ClickLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    ClickLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's focus frame around the link's text.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    const QRect shown = fontMetrics().boundingRect(text());
    option.rect = QStyle::alignedRect(layoutDirection(), alignment(), shown.size() + QSize(4, 2),
                                      contentsRect());
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        ClickLabel::mousePressEvent(event);
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit MouseEnter();
}

void LinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit MouseExit();
}

qreal ScaledPointSize(int specified) {
    // The tables' sizes are a desktop's whose system font is 13 points.
    const qreal base = QApplication::font().pointSizeF();
    const qreal scaled = base > 0 ? std::round(specified * base / 13.0 * 2.0) / 2.0 : specified;
    return std::max<qreal>(7.0, scaled);
}

QFont ControlFont(int pointSize, unsigned flags, ControlKind kind) {
    QFont font = QApplication::font();
    if (pointSize > 0)
        font.setPointSizeF(ScaledPointSize(pointSize));
    font.setBold(flags & ControlFlag::Bold);
    font.setUnderline(kind == ControlKind::Link);
    return font;
}

void FitCaption(QLabel* label) {
    if (label->wordWrap())
        return;
    const QVariant built = label->property(kCaptionFont);
    QFont font = built.isValid() ? built.value<QFont>() : label->font();
    label->setFont(font);
    // The layout's boxes were drawn for a screen where a point is a pixel; at
    // the desktop's resolution a one-line caption can be wider than its box.
    while (font.pointSizeF() > kSmallestCaption &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
        font.setPointSizeF(std::max(kSmallestCaption, font.pointSizeF() - 0.5));
        label->setFont(font);
    }
}

namespace {

// The width a button's caption may take: a check box's beside its box, a
// push button's inside its frame.
int CaptionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QCheckBox*>(button)) {
        const QStyle* style = button->style();
        return button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, &option, button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
    }
    const QRect inside =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return inside.width();
}

} // namespace

void FitCaption(QAbstractButton* button) {
    const QVariant built = button->property(kCaptionFont);
    QFont font = built.isValid() ? built.value<QFont>() : button->font();
    button->setFont(font);
    // A caption's "&" marks its shortcut letter and takes no room.
    QString shown = button->text();
    shown.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    while (font.pointSizeF() > kSmallestCaption &&
           QFontMetrics(font).horizontalAdvance(shown) > CaptionRoom(button)) {
        font.setPointSizeF(std::max(kSmallestCaption, font.pointSizeF() - 0.5));
        button->setFont(font);
    }
}

TabPanel::TabPanel(const QStringList& titles, QWidget* parent) : QWidget(parent) {
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i + 1));
        m_pages.append(page);
    }
    // Created after the pages, so the tabs are above them and take the clicks.
    m_bar = new QTabBar(this);
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    for (const QString& title : titles)
        m_bar->addTab(title);
    connect(m_bar, &QTabBar::currentChanged, this, &TabPanel::ShowSelectedPage);
    ShowSelectedPage();
}

int TabPanel::PageCount() const {
    return int(m_pages.size());
}

QWidget* TabPanel::Page(int page) const {
    return (page >= 1 && page <= m_pages.size()) ? m_pages[page - 1] : nullptr;
}

void TabPanel::SetValue(int index) {
    m_bar->setCurrentIndex(index);
}

void TabPanel::ShowSelectedPage() {
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == m_bar->currentIndex());
}

QRect TabPanel::PaneRect() const {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_bar->sizeHint().boundedTo(size());
    option.rect = rect();
    return style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
}

void TabPanel::PlaceTabBar() {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_bar->sizeHint().boundedTo(size());
    option.rect = rect();
    m_bar->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    // The pages cover the whole panel (below the tabs in stacking order), so
    // that their controls keep window coordinates.
    for (QWidget* page : m_pages)
        page->setGeometry(rect());
}

void TabPanel::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_bar->sizeHint().boundedTo(size());
    option.tabBarRect = m_bar->geometry();
    option.selectedTabRect = m_bar->tabRect(m_bar->currentIndex()).translated(m_bar->pos());
    option.rect = PaneRect();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TabPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceTabBar();
}

void TabPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PlaceTabBar();
}

void TabPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        PlaceTabBar();
}

namespace {

// The caption in the user's language: each pop-up item and tab title on
// its own. A text field's text is its content, not a caption.
QString Caption(const ControlRow& row) {
    const QString english = QString::fromUtf8(row.text ? row.text : "");
    if (row.kind == ControlKind::TextField || english.isEmpty())
        return english;
    if (row.kind != ControlKind::PopupMenu && row.kind != ControlKind::TabPanel)
        return Tr(row.text);
    QStringList items = english.split(QLatin1Char('|'));
    for (QString& item : items)
        item = Tr(item);
    return items.join(QLatin1Char('|'));
}

QString SpokenNameOf(const ControlRow& row) {
    if (row.spokenName)
        return Tr(row.spokenName);
    if (row.kind == ControlKind::Canvas)
        return Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Orvanti Dozel clock"));
    // Otherwise a caption speaks for itself, and an uncaptioned control is
    // named by its help tag.
    if ((!row.text || !*row.text) && row.helpTag)
        return Tr(row.helpTag);
    return QString();
}

QLabel* NewLabel(const ControlRow& row, const QString& text, QWidget* parent) {
    using namespace ControlFlag;
    QLabel* label = row.kind == ControlKind::Link         ? new LinkLabel(parent)
                    : row.kind == ControlKind::ClickLabel ? new ClickLabel(parent)
                                                          : new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (row.kind == ControlKind::Link) {
        label->setFocusPolicy(Qt::StrongFocus);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
        label->setPalette(palette);
    }
    label->setText(text);
    label->setWordWrap(row.flags & MultiLine);
    Qt::Alignment alignment = row.flags & Centred ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= row.flags & MultiLine ? Qt::AlignTop : Qt::AlignVCenter;
    label->setAlignment(alignment);
    return label;
}

QLineEdit* NewTextField(const ControlRow& row, const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setFrame(row.flags & ControlFlag::Bordered);
    field->setMaxLength(INT_MAX); // no limit on the text's length
    // A single-line field holds no line breaks, but a paste or a drop can
    // bring them in. Stored as they are, they would break the settings
    // file's one line per key; they become blanks as they arrive.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& typed) {
        if (!typed.contains(QLatin1Char('\n')) && !typed.contains(QLatin1Char('\r')))
            return;
        QString flat = typed;
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
        const int cursor = field->cursorPosition();
        field->setText(flat);
        field->setCursorPosition(cursor);
    });
    return field;
}

QSlider* NewSlider(const ControlRow& row, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(row.range.minimum, row.range.maximum);
    slider->setValue(row.range.value);
    slider->setSingleStep(row.range.lineStep);
    slider->setPageStep(row.range.pageStep);
    slider->setTracking(row.flags & ControlFlag::LiveScroll);
    slider->setTickPosition(row.flags & ControlFlag::TicksBelow ? QSlider::TicksBelow
                                                                : QSlider::NoTicks);
    return slider;
}

QWidget* NewWidget(const ControlRow& row, QWidget* parent) {
    const QString text = Caption(row);
    switch (row.kind) {
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::Label:
    case ControlKind::ClickLabel:
    case ControlKind::Link:
        return NewLabel(row, text, parent);
    case ControlKind::PopupMenu: {
        auto* popup = new QComboBox(parent);
        if (!text.isEmpty())
            popup->addItems(text.split(QLatin1Char('|')));
        return popup;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // A focused button does not answer Return; only the default one does.
        button->setAutoDefault(false);
        button->setDefault(row.flags & ControlFlag::DefaultButton);
        return button;
    }
    case ControlKind::Canvas: {
        auto* canvas = new QLabel(parent);
        canvas->setTextFormat(Qt::PlainText);
        return canvas;
    }
    case ControlKind::TextField:
        return NewTextField(row, text, parent);
    case ControlKind::Slider:
        return NewSlider(row, parent);
    case ControlKind::TabPanel:
        return new TabPanel(text.split(QLatin1Char('|')), parent);
    case ControlKind::ColourWell:
        return new SmartColorWell(parent);
    }
    return nullptr;
}

} // namespace

QObject* BuildControl(const ControlRow& row, QWidget* content, TabPanel* tabs) {
    Accessibility::Install();
    const QString name = QString::fromLatin1(row.name);

    QWidget* parent = content;
    if (row.page > 0 && tabs && tabs->Page(row.page))
        parent = tabs->Page(row.page);
    QWidget* widget = NewWidget(row, parent);
    widget->setObjectName(name);

    // The row gives window coordinates; a page's own place is subtracted.
    const QPoint origin = parent == content ? QPoint() : parent->mapTo(content, QPoint());
    widget->setGeometry(QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
    // Every control's text follows the one font rule.
    widget->setFont(ControlFont(row.pointSize, row.flags, row.kind));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setProperty(kCaptionFont, label->font());
        FitCaption(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setProperty(kCaptionFont, button->font());
        FitCaption(button);
    }
    if (row.helpTag)
        widget->setToolTip(Tr(row.helpTag));
    const QString spoken = SpokenNameOf(row);
    if (!spoken.isEmpty()) {
        widget->setAccessibleName(spoken);
        // A tab panel is read by its tabs, a pop-up also by its open list.
        if (auto* panel = qobject_cast<TabPanel*>(widget))
            panel->TabBar()->setAccessibleName(spoken);
        else if (auto* popup = qobject_cast<QComboBox*>(widget))
            popup->view()->setAccessibleName(spoken);
    }
    if (row.flags & ControlFlag::NoFocus)
        widget->setFocusPolicy(Qt::NoFocus);
    // Created hidden or not: a control marked hidden stays so until the
    // program shows it.
    widget->setVisible(!(row.flags & ControlFlag::Hidden));
    widget->setEnabled(true);
    return widget;
}

void ConnectControl(QObject* control, ControlKind kind, QObject* receiver,
                    std::function<void()> handler) {
    if (!control || !handler)
        return;
    auto call = [handler = std::move(handler)] {
        handler();
    };
    switch (kind) {
    case ControlKind::CheckBox:
        QObject::connect(static_cast<QCheckBox*>(control), &QCheckBox::clicked, receiver, call);
        break;
    case ControlKind::PushButton:
        QObject::connect(static_cast<QPushButton*>(control), &QPushButton::clicked, receiver, call);
        break;
    case ControlKind::Slider:
        QObject::connect(static_cast<QSlider*>(control), &QSlider::valueChanged, receiver, call);
        break;
    case ControlKind::PopupMenu:
        QObject::connect(static_cast<QComboBox*>(control), &QComboBox::currentIndexChanged,
                         receiver, call);
        break;
    case ControlKind::ClickLabel:
    case ControlKind::Link:
        QObject::connect(static_cast<ClickLabel*>(control), &ClickLabel::MouseDown, receiver, call);
        break;
    case ControlKind::Label:
    case ControlKind::Canvas:
    case ControlKind::TextField:
    case ControlKind::TabPanel:
    case ControlKind::ColourWell:
        break;
    }
}
