/*
 * Paints a bevelled colour well into an offscreen image and tracks press, drag, key and drop input
 * around one stored colour. Input handlers set the press flags and call draw(), which only
 * schedules a repaint. paintEvent then asks picture() for the whole look, so each visual state
 * comes from the fields at paint time. Clicks, Space and Return go through pickColor. A press
 * inside the colour box, with dragging allowed, becomes a drag once the pointer moves more than
 * three pixels, and drops come back through setColorFromHexString. open() sets the margin and
 * prompt, and showEvent runs it on the first show.
 */
#include "widgets/smartcolorwell.h"

#include "base/colourtext.h"
#include "base/translation.h"
#include "platform/desktopservices.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Makes the well's picture about half transparent, but for the colour box
// inside the margin when it is to be kept.
void Dim(QImage& image, int margin, bool keepBox) {
    // Every pixel outside the box, and inside it unless keepBox, gets alpha 127 with its colour
    // unchanged. The image is ARGB32, not premultiplied, so changing alpha alone keeps the colour.
    // The box here leaves out the column at W - margin and the row at H - margin.
    const int W = image.width();
    const int H = image.height();
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const bool inBox = x >= margin && x < W - margin && y >= margin && y < H - margin;
            const int alpha = keepBox && inBox ? 255 : 255 - 128;
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
}

QColor Grey(double value) {
    // A grey of that brightness. The clamp keeps values shifted by picture()'s pressed offset
    // within 0 to 1.
    return QColor::fromHsvF(0, 0, std::clamp(value, 0.0, 1.0));
}

// The colour with its brightness lowered, hue and saturation kept.
QColor Darker(const QColor& color, double by) {
    float h = 0, s = 0, v = 0;
    color.toHsv().getHsvF(&h, &s, &v);
    // Brightness drops by `by` and stops at 0, so black stays black. For example, v 0.5 lowered by
    // 0.1 gives 0.4.
    return QColor::fromHsvF(h, s, std::max(0.0, double(v) - by)).toRgb();
}

// A one-pixel outline along the inside of (left, top, width, height).
void Outline(QPainter& p, int left, int top, int width, int height, const QColor& color) {
    // An empty or negative size draws nothing, as when the margin leaves no room for a box on a
    // small well.
    if (width <= 0 || height <= 0)
        return;
    p.fillRect(left, top, width, 1, color);
    p.fillRect(left, top + height - 1, width, 1, color);
    p.fillRect(left, top, 1, height, color);
    p.fillRect(left + width - 1, top, 1, height, color);
}

// A horizontal line from x1 to x2, both ends included.
void HLine(QPainter& p, int x1, int x2, int y, const QColor& color) {
    // An empty range (x2 < x1) draws nothing, as on a well narrower than the bevel's insets.
    if (x2 >= x1)
        p.fillRect(x1, y, x2 - x1 + 1, 1, color);
}

} // namespace

// StrongFocus lets both Tab and a click give the well the keyboard focus that keyPressEvent needs.
SmartColorWell::SmartColorWell(QWidget* parent) : QWidget(parent) {
    // A screen reader finds a button that tells its colour.
    setFocusPolicy(Qt::StrongFocus);
}

void SmartColorWell::setColor(const QColor& color) {
    // The colour is stored opaque, because QColor built from a QRgb ignores alpha. pickColor
    // stores it in the same form, so the comparison below sees only red, green and blue.
    const QColor c(color.toRgb().rgb());
    if (c == m_color)
        return;
    m_color = c;
    // Forgets the last text read, so setColorFromHexString reads its next text even if it repeats
    // the one read before this change.
    m_lastColorAsHexString = QStringLiteral("?");
    draw();
    emit ColorChange(m_color);
}

QString SmartColorWell::getColorAsHexString() const {
    return ColourText::Write(m_color);
}

void SmartColorWell::setColorFromHexString(const QString& text) {
    // Only text that differs from the last text read gets parsed. ColorChange follows only when
    // the parsed colour differs from the one shown.
    if (text == m_lastColorAsHexString)
        return;
    m_lastColorAsHexString = text;
    const QColor old = m_color;
    m_color = ColourText::Read(text);
    if (m_color != old) {
        draw();
        emit ColorChange(m_color);
    }
}

void SmartColorWell::pickColor() {
    QColor working = m_color;
    // While this flag is set, isDimmed() answers false, so the well keeps its full look for the
    // length of the picker call even if its window loses activation.
    m_pickingColor = true;
    draw();
    // The prompt is shown in the user's language.
    const bool confirmed = Desktop::Current().PickColour(working, Tr(m_pickerPromptText), this);
    m_pickingColor = false;
    if (confirmed) {
        // A confirmed choice is stored opaque and emitted even when unchanged. Resetting the
        // remembered text lets the previous text be dropped again afterwards.
        m_color = QColor(working.toRgb().rgb());
        m_lastColorAsHexString = QStringLiteral("?");
        emit ColorChange(m_color);
    }
    // Redraws in either case, since the picking flag has changed.
    draw();
}

void SmartColorWell::setMargin(int margin) {
    m_margin = margin;
    draw();
}

void SmartColorWell::setAlsoDimColor(bool on) {
    m_alsoDimColor = on;
    draw();
}

void SmartColorWell::open() {
    if (m_opened)
        return;
    m_opened = true;
    // Margin 0 means the well chooses: a well 15 pixels high gets 2, one 24 pixels high gets 5.
    // Negative margins become 0. This runs once, so a margin set later is kept as given.
    if (m_margin == 0)
        m_margin = height() < 20 ? 2 : 5;
    if (m_margin < 0)
        m_margin = 0;
    //: Title of the colour picker dialog.
    m_pickerPromptText = QLatin1String(QT_TRANSLATE_NOOP("OrvantiDozel", "Pick a color:"));
    setAcceptDrops(true);
    emit Open();
}

bool SmartColorWell::withinColorBox(int x, int y) const {
    // Both far edges are included, one pixel more than the box Dim keeps. For width 30 and margin
    // 5, x from 5 to 25 counts.
    return m_margin <= x && x <= width() - m_margin && m_margin <= y && y <= height() - m_margin;
}

bool SmartColorWell::withinControl(int x, int y) const {
    // The widget's own pixels, far edges excluded. Leaving them during a press removes the pressed
    // look, and releasing outside them opens no picker.
    return 0 <= x && x < width() && 0 <= y && y < height();
}

bool SmartColorWell::isDimmed() const {
    // During the picker call the well stays undimmed. Otherwise a disabled well, or one in an
    // inactive window, is dimmed.
    if (m_pickingColor)
        return false;
    // isEnabled() is false as well when a parent is disabled.
    return !isEnabled() || !isActiveWindow();
}

void SmartColorWell::draw() {
    // Only schedules a paint. picture() rebuilds the look when the paint arrives, so several calls
    // within one event lead to one paint.
    update();
}

QImage SmartColorWell::picture() const {
    const int W = width();
    const int H = height();
    const int M = m_margin;
    // The image is at least 1 by 1 so it stays valid for a well not yet laid out. Such a well gets
    // a fully transparent picture.
    QImage image(std::max(W, 1), std::max(H, 1), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (W <= 0 || H <= 0)
        return image;

    // The pressed look darkens each grey by 0.44, and the outer frame by half that. The colour
    // box's brightness also drops by 0.44.
    const double X = m_mouseDownAndWithin ? 0.44 : 0.0;
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);

        // Bands from darker at the top to lighter at the bottom, each over
        // the lower half of the one before.
        const double bands[5][2] = {
            {0.87, 0.0}, {0.90, 0.2}, {0.93, 0.4}, {0.96, 0.6}, {1.00, 0.8}};
        // For H 20: bands 8 pixels high start at rows 0, 4, 8, 12 and 16, so each band covers the
        // lower half of the one above. The last band would end at row 23 and is clipped by the
        // image.
        const int bandHeight = int(0.4 * H);
        for (const auto& band : bands)
            p.fillRect(0, int(band[1] * H), W, bandHeight, Grey(band[0] - X));

        // Frame and bevel.
        Outline(p, 0, 0, W, H, Grey(0.5 - X / 2));
        Outline(p, 1, 1, W - 2, H - 2, Grey(0.85 - X));
        HLine(p, 1, W - 2, 1, Grey(0.99 - X));
        HLine(p, 2, W - 3, 2, Grey(0.93 - X));
        HLine(p, 2, W - 3, H - 2, Grey(0.95 - X));

        // The colour box with its two darker outlines.
        const QColor K = m_mouseDownAndWithin ? Darker(m_color, 0.44) : m_color;
        const QColor K1 = Darker(K, 0.1);
        const QColor K2 = Darker(K1, 0.1);
        if (W - 2 * M > 0 && H - 2 * M > 0)
            p.fillRect(M, M, W - 2 * M, H - 2 * M, K);
        // The inner outline sits one pixel inside on the left, top and right. Its bottom row falls
        // on the outer outline's bottom row, which is drawn after it and covers it.
        Outline(p, M + 1, M + 1, W - 2 * M - 2, H - 2 * M - 1, K1);
        Outline(p, M, M, W - 2 * M, H - 2 * M, K2);
    }

    // The colour box is kept whole when the window is active and the colour
    // is not to be dimmed.
    if (isDimmed())
        Dim(image, M, isActiveWindow() && !m_alsoDimColor);
    return image;
}

void SmartColorWell::showEvent(QShowEvent* event) {
    // The first show runs the one-time opening step before the base class handles the event.
    open();
    QWidget::showEvent(event);
}

void SmartColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
    if (hasFocus()) {
        // The focus frame: two pixels of the desktop's highlight colour
        // over the bevel, clear of the colour box.
        const QColor ring = palette().color(QPalette::Active, QPalette::Highlight);
        // The two rings lie on the outer frame and the first bevel row, outside the colour box
        // whenever the margin is 2 or more.
        Outline(painter, 0, 0, width(), height(), ring);
        Outline(painter, 1, 1, width() - 2, height() - 2, ring);
    }
}

void SmartColorWell::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out so keypad Enter counts as plain. Any other modifier passes the
    // key on to QWidget.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        pickColor();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SmartColorWell::changeEvent(QEvent* event) {
    switch (event->type()) {
    // Both change what isDimmed() answers, so the well repaints.
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
        draw();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void SmartColorWell::mousePressEvent(QMouseEvent* event) {
    // Other buttons are ignored so they can reach the parent. m_pressed stays unset, so later
    // moves do nothing and releases are ignored.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_pressed = true;
    m_mouseDownX = pos.x();
    m_mouseDownY = pos.y();
    m_draggedColorBox = false;
    // The pressed look starts at once. Whether this press may drag is decided from the press
    // position and the modifiers held at this moment.
    m_mouseDownAndWithin = true;
    draw();
    const bool modifier = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    m_mouseDownWithinColorBox = withinColorBox(pos.x(), pos.y()) && (m_enableColorDrag || modifier);
    emit MouseDown(pos.x(), pos.y());
    event->accept();
}

void SmartColorWell::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    const QPoint pos = event->position().toPoint();
    const int x = pos.x();
    const int y = pos.y();
    if (m_mouseDownWithinColorBox) {
        // Moving more than 3 pixels along either axis starts the drag, once per press. In this
        // mode the pressed look does not follow the pointer in and out of the well.
        if ((std::abs(m_mouseDownX - x) > 3 || std::abs(m_mouseDownY - y) > 3) &&
            !m_draggedColorBox) {
            m_mouseDownAndWithin = false;
            draw();
            m_draggedColorBox = true;
            // The drag rectangle is 12 by 12, centred on the pointer, in the window's coordinates.
            const QPoint inWindow = mapTo(window(), QPoint(x, y));
            startColorDrag(getColorAsHexString(),
                           QRect(inWindow.x() - 6, inWindow.y() - 6, 12, 12));
        }
        return;
    }
    const bool within = withinControl(x, y);
    // Only crossing the well's edge repaints; moving within the well does not.
    if (within && !m_mouseDownAndWithin) {
        m_mouseDownAndWithin = true;
        draw();
    } else if (!within && m_mouseDownAndWithin) {
        m_mouseDownAndWithin = false;
        draw();
    }
}

void SmartColorWell::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    const QPoint pos = event->position().toPoint();
    m_mouseDownAndWithin = false;
    draw();
    // A release after a drag, or outside the well, opens no picker. MouseUp is emitted either way.
    if (!m_draggedColorBox && withinControl(pos.x(), pos.y()))
        pickColor();
    emit MouseUp(pos.x(), pos.y());
}

void SmartColorWell::startColorDrag(const QString& text, const QRect& rect) {
    // The drag carries the colour's text. Its picture is a square of the colour, the size of rect,
    // held at its centre (6, 6 for 12 by 12). exec offers only copying.
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(text);
    drag->setMimeData(data);
    QPixmap image(rect.size());
    image.fill(m_color);
    drag->setPixmap(image);
    drag->setHotSpot(QPoint(rect.width() / 2, rect.height() / 2));
    drag->exec(Qt::CopyAction);
}

void SmartColorWell::dragEnterEvent(QDragEnterEvent* event) {
    // Any text is accepted while hovering; the drop decides what the text means.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void SmartColorWell::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void SmartColorWell::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText())
        return;
    // The text goes through setColorFromHexString, so dropping the same text as the last one read
    // changes nothing.
    setColorFromHexString(event->mimeData()->text());
    event->acceptProposedAction();
}
