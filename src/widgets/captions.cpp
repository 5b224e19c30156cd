#include "widgets/captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {
// The font a label was built with, before its caption was fitted.
constexpr const char* kCaptionFont = "captionFont";
// Caption fitting stops at this size: smaller letters are too hard to read.
constexpr qreal kSmallestCaption = 7.0;
} // namespace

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

void SetCaptionFont(QWidget* control, const QFont& font) {
    control->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setProperty(kCaptionFont, label->font());
        FitCaption(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setProperty(kCaptionFont, button->font());
        FitCaption(button);
    }
}
