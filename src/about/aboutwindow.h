#pragma once

#include "widgets/nocanceldialog.h"
#include "widgets/oneatatime.h"

class QLabel;
class QPushButton;

// The About window: the program's name, version and copyright, the maker's
// support e-mail address and web site as links, beside the program's
// picture. Every showing builds a fresh window, and only one is up at a time.
// "OK" is no cancel button: Escape leaves the window up.
class AboutWindow : public NoCancelDialog, public OneAtATime<AboutWindow> {
    Q_OBJECT
public:
    // Builds a window centred over the application's front window (or on the
    // screen when there is none), shows it modally and returns it at once; it
    // is destroyed once it has closed. While one is up, a second call only
    // brings it forward and returns it.
    static AboutWindow* ShowModal();
    // Builds and fills a window without showing it.
    static AboutWindow* Create();

private:
    AboutWindow();

    // The controls, found by name among the window's children.
    QLabel* stProgramName() const;
    QLabel* stVersion() const;
    QLabel* stCopyright() const;
    QLabel* stEmail() const;
    QLabel* stURL() const;
    QLabel* Canvas1() const;
    QPushButton* btnOk() const;

    // Fills the window: picture, copyright, name, version and the two links.
    void Event_Open();

    // Clicking the e-mail link writes to the address the label shows now.
    void stEmail_MouseDown();
    void stEmail_MouseEnter();
    void stEmail_MouseExit();
    // Clicking the web link opens the maker's site, whatever the label shows.
    void stURL_MouseDown();
    void stURL_MouseEnter();
    void stURL_MouseExit();
    void btnOk_Action();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void PlaceOver(QWidget* front);
};
