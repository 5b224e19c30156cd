#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

// A small bevelled box that shows one colour. A click opens the colour
// picker, and so do Space and Return while the well has the keyboard focus
// (it takes the focus by Tab and by click, and shows it with a frame). With
// Ctrl or Alt held (or EnableColorDrag on) the colour can be dragged out of
// the box as text such as "#81EEFF" (ColourText's form), and text dropped
// onto the well sets its colour.
class SmartColorWell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor ColorSelected READ getColor WRITE setColor NOTIFY ColorChange)
    Q_PROPERTY(int Margin READ margin WRITE setMargin)
    Q_PROPERTY(bool EnableColorDrag READ enableColorDrag WRITE setEnableColorDrag)
    Q_PROPERTY(bool AlsoDimColor READ alsoDimColor WRITE setAlsoDimColor)
    Q_PROPERTY(QString PickerPromptText READ pickerPromptText WRITE setPickerPromptText)

public:
    explicit SmartColorWell(QWidget* parent = nullptr);

    // The colour shown; black until something sets it.
    QColor getColor() const { return m_color; }
    // Shows the colour and emits ColorChange when it differs from the one shown.
    void setColor(const QColor& color);
    // The colour in its text form, for example "#81EEFF".
    QString getColorAsHexString() const;
    // Reads the text form (see ColourText::Read). The same text twice in a row is
    // read once; any other change of colour lets it be read again.
    void setColorFromHexString(const QString& text);
    // Opens the colour picker on the colour shown. A confirmed choice is shown
    // and emits ColorChange (even when it is the same colour); a cancelled one
    // changes nothing.
    void pickColor();

    // Pixels from each edge of the well to the colour box. 0 lets the well
    // choose when it first opens (2 below 20 pixels of height, else 5).
    int margin() const { return m_margin; }
    void setMargin(int margin);
    // Dragging the colour out needs no Ctrl or Alt.
    bool enableColorDrag() const { return m_enableColorDrag; }
    void setEnableColorDrag(bool on) { m_enableColorDrag = on; }
    // A dimmed well dims its colour box too.
    bool alsoDimColor() const { return m_alsoDimColor; }
    void setAlsoDimColor(bool on);
    // The picker's title; "Pick a color:" once the well has opened.
    QString pickerPromptText() const { return m_pickerPromptText; }
    void setPickerPromptText(const QString& text) { m_pickerPromptText = text; }

signals:
    void Open();
    void ColorChange(const QColor& color);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);

protected:
    // Starts dragging the colour's text out; rect is the 12 x 12 drag
    // rectangle around the pointer in the window's coordinates.
    virtual void startColorDrag(const QString& text, const QRect& rect);

    bool withinColorBox(int x, int y) const;
    bool withinControl(int x, int y) const;
    bool isDimmed() const;
    void draw();

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A screen reader hears the pressed look as the pressed state.
    friend class ColourWellAccessible;

    // Runs the opening step now if it has not run yet.
    void open();
    // The well's whole look as it would be painted now, before it is put
    // over the window's background.
    QImage picture() const;

    QColor m_color{Qt::black};
    bool m_mouseDownAndWithin = false;
    QString m_pickerPromptText;
    int m_mouseDownX = 0;
    int m_mouseDownY = 0;
    int m_margin = 0;
    bool m_mouseDownWithinColorBox = false;
    bool m_draggedColorBox = false;
    bool m_alsoDimColor = false;
    bool m_enableColorDrag = false;
    QString m_lastColorAsHexString;
    bool m_pickingColor = false;
    bool m_opened = false;
    bool m_pressed = false;
};
