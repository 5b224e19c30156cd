#pragma once

#include <QLabel>

// A label that reports a mouse press with the pointer's place in the label.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // A press from the keyboard or a screen reader: reported at the centre.
    void Press();

signals:
    void MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A link: a label that reports a left click, and the pointer coming and
// going. It takes the focus by Tab, shows it with a frame, and Return or
// Space presses it.
class LinkLabel : public ClickLabel {
    Q_OBJECT
public:
    using ClickLabel::ClickLabel;

signals:
    void MouseEnter();
    void MouseExit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
