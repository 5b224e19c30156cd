#pragma once

#include <QAction>

// A command entry of the status menu. Its command is its title: choosing it
// runs the command whose title matches; a title that matches none does
// nothing.
class MyNSMenuItem : public QAction {
    Q_OBJECT
public:
    explicit MyNSMenuItem(const QString& title, QObject* parent = nullptr);
    void Event_Action();
};

// The status menu's rows from top to bottom; empty text is a separator.
inline constexpr const char* kStatusMenuRows[] = {
    "Start/Pause",
    "Reset counter",
    "",
    "Postpone 1 min",
    "Postpone 5 min",
    "Postpone custom",
    "",
    "Toggle mode",
    "",
    "Preferences",
    "Help",
    "Website",
    "About",
    "Quit Orvanti Dozel",
};
