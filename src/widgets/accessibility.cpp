#include "widgets/accessibility.h"

#include "widgets/controlbuilder.h"
#include "widgets/labels.h"
#include "widgets/smartcolorwell.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>

namespace {

// Which label shows which slider's value, both ways.
QHash<const QObject*, QPointer<QObject>>& Partners() {
    static QHash<const QObject*, QPointer<QObject>> partners;
    return partners;
}

template <class T> T* PartnerOf(const QObject* object) {
    return qobject_cast<T*>(Partners().value(object).data());
}

// "#1E90FF, dodgerblue" where the colour has a name, else "#1E90FF".
QString ColourWords(const SmartColorWell* well) {
    const QString hex = well->getColorAsHexString();
    const QRgb rgb = well->getColor().rgb();
    for (const QString& name : QColor::colorNames()) {
        if (QColor(name).rgb() == rgb)
            return hex + QStringLiteral(", ") + name;
    }
    return hex;
}

// A plain window of ours: a frame with its title as its name.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

} // namespace

// Something that a screen reader can press; Press() is what the mouse does.
// Outside the anonymous namespace: the colour well's, below, derives from it
// and is outside too (the well befriends it by name).
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled())
            return;
        // Later, from the event loop: the press may open a modal window,
        // and the screen reader's call must have its answer first.
        QMetaObject::invokeMethod(
            widget(),
            [this, target = QPointer<QWidget>(widget())] {
                if (target)
                    Press();
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && widget()->focusPolicy() & Qt::TabFocus)
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

protected:
    virtual void Press() = 0;
};

namespace {

// "+" and "-": labels that answer a press, named by what they do.
class ClickLabelAccessible : public PressableAccessible {
public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : PressableAccessible(label, QAccessible::Button) {}

protected:
    void Press() override { static_cast<ClickLabel*>(widget())->Press(); }
};

// A link is named by the address it shows; its help tag says what opening
// it does.
class LinkAccessible : public ClickLabelAccessible {
public:
    explicit LinkAccessible(LinkLabel* link) : ClickLabelAccessible(link) {}

    QAccessible::Role role() const override { return QAccessible::Link; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        if (t == QAccessible::Description)
            return widget()->toolTip();
        return ClickLabelAccessible::text(t);
    }
};

} // namespace

// The colour well: a button whose value is its colour.
class ColourWellAccessible : public PressableAccessible {
public:
    explicit ColourWellAccessible(SmartColorWell* well)
        : PressableAccessible(well, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return ColourWords(Well());
        if (t == QAccessible::Help)
            return Well()->toolTip();
        return PressableAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = PressableAccessible::state();
        s.pressed = Well()->m_mouseDownAndWithin;
        return s;
    }

protected:
    void Press() override { Well()->pickColor(); }

private:
    SmartColorWell* Well() const { return static_cast<SmartColorWell*>(widget()); }
};

namespace {

// A slider whose value a label shows in words: the words are its
// description. Its value, range and step are the slider's.
class WordedSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit WordedSliderAccessible(QAbstractSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        const QString words = Words();
        if (t == QAccessible::Value)
            return words.isEmpty() ? QString::number(Slider()->value()) : words;
        if (t == QAccessible::Description && !words.isEmpty())
            return words;
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controlled) {
            if (QLabel* label = PartnerOf<QLabel>(Slider()))
                found.append(
                    {QAccessible::queryAccessibleInterface(label), QAccessible::Controlled});
        }
        return found;
    }

    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    QAbstractSlider* Slider() const { return static_cast<QAbstractSlider*>(widget()); }
    // The label's words, where they say more than the number itself.
    QString Words() const {
        const QLabel* label = PartnerOf<QLabel>(Slider());
        if (!label || label->text() == QString::number(Slider()->value()))
            return QString();
        return label->text();
    }
};

// A label that shows a slider's value: its text is the value, its name
// says what the value is.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return Shown();
        if (t == QAccessible::Value)
            return Shown();
        return own;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controller) {
            if (auto* slider = PartnerOf<QAbstractSlider>(widget()))
                found.append(
                    {QAccessible::queryAccessibleInterface(slider), QAccessible::Controller});
        }
        return found;
    }

    // The text: the label's, read only, without selection or cursor.
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return int(Shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QString Shown() const { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Asked once per class of the object, the most derived first: the
    // object itself decides, at the first asking.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* well = qobject_cast<SmartColorWell*>(object))
        return new ColourWellAccessible(well);
    if (auto* link = qobject_cast<LinkLabel*>(object))
        return new LinkAccessible(link);
    if (auto* label = qobject_cast<ClickLabel*>(object))
        return new ClickLabelAccessible(label);
    if (auto* label = qobject_cast<QLabel*>(object); label && PartnerOf<QAbstractSlider>(label))
        return new ValueLabelAccessible(label);
    if (auto* slider = qobject_cast<QAbstractSlider*>(object); slider && PartnerOf<QLabel>(slider))
        return new WordedSliderAccessible(slider);
    // A window of our own making straight from QWidget (not a dialog) is
    // otherwise a filler to a screen reader.
    if (widget->isWindow() && object->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new WindowAccessible(widget);
    return nullptr;
}

} // namespace

namespace Accessibility {

void Install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void ShowsValueOf(QLabel* label, QAbstractSlider* slider) {
    if (!label || !slider)
        return;
    Partners().insert(label, slider);
    Partners().insert(slider, label);
    for (QObject* end : {static_cast<QObject*>(label), static_cast<QObject*>(slider)}) {
        QObject::connect(end, &QObject::destroyed, [end] { Partners().remove(end); });
        // The toolkit may have made its own interface already (setting a
        // name tells of a change, and an interface is made to tell it): it
        // is dropped, so ours is made at the next asking.
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(end);
        if (made && !dynamic_cast<ValueLabelAccessible*>(made) &&
            !dynamic_cast<WordedSliderAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace Accessibility
