/*
 * Labels that report presses: ClickLabel emits MouseDown at the press's place or, from Press, at
 * its centre; LinkLabel adds keyboard presses, a focus frame and signals for the pointer entering
 * and leaving.
 */
#include "widgets/labels.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
    event->accept();
}

void ClickLabel::Press() {
    emit MouseDown(width() / 2, height() / 2);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored so that the keypad's Enter counts; any other modifier passes the
    // key on to the base class.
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
    // The frame is the text's size plus 4 by 2 pixels, placed by the label's own alignment within
    // its contents.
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
    // Other buttons go straight to QLabel, skipping ClickLabel's report.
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
