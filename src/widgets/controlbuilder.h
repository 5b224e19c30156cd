#pragma once

#include <QWidget>

#include <functional>

class TabPanel;

// Windows are described control by control in tables of ControlRow; one
// builder turns each row into a widget, for the preferences window, the About
// window and the message windows alike. Positions are in the coordinates of
// the window's content area, also for controls that sit on a tab page.
//
// Point sizes in the tables are those of a desktop whose system font is 13
// points; the builder scales them to this desktop's default font (one font
// rule), and a one-line caption wider than its box gets smaller letters
// instead of being cut off (one caption rule). Captions and help tags are
// English in the tables and shown in the user's language, and so are the
// names that rows give screen readers.

enum class ControlKind {
    CheckBox,
    Label,
    ClickLabel, // a label that reports mouse presses ("+" and "-")
    Link,       // an underlined blue label that reports clicks and hovering
    PopupMenu,
    PushButton,
    Canvas, // a picture
    TextField,
    Slider,
    TabPanel,
    ColourWell,
};

namespace ControlFlag {
enum : unsigned {
    Hidden = 1u << 0,
    MultiLine = 1u << 1,
    Centred = 1u << 2,
    Bold = 1u << 3,
    NoFocus = 1u << 4,
    TicksBelow = 1u << 5,
    LiveScroll = 1u << 6,
    Bordered = 1u << 7,
    DefaultButton = 1u << 8, // the button that Return presses
};
} // namespace ControlFlag

struct ControlRange {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    int lineStep = 0;
    int pageStep = 0;
};

struct ControlRow {
    const char* name;
    ControlKind kind;
    int page; // 0: the window itself; 1, 2, ...: that page of the window's tab panel
    int left;
    int top;
    int width;
    int height;
    // The caption. Pop-up items and tab titles are separated by '|'; "&&"
    // in a button caption shows one ampersand.
    const char* text;
    int pointSize; // 0: the application's default size; else see ScaledPointSize
    unsigned flags;
    const char* helpTag;
    ControlRange range;
    // What a screen reader calls a control whose caption does not say what
    // it is (English, shown in the user's language); nullptr: its caption,
    // else its help tag. A picture without one is the program's clock.
    const char* spokenName = nullptr;
};

// Builds one control from its row inside content (the window's content
// area), on the given tab panel's page when the row names one, and returns
// it with the row's name as its object name. Handlers are connected by the
// caller through ConnectControl.
QObject* BuildControl(const ControlRow& row, QWidget* content, TabPanel* tabs);

// Connects the control's event (Action of a check box or button,
// ValueChanged of a slider, Change of a pop-up, MouseDown of a label) to the
// handler.
void ConnectControl(QObject* control, ControlKind kind, QObject* receiver,
                    std::function<void()> handler);
