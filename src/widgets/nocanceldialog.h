#pragma once

#include <QDialog>

// A dialog without a cancel button: Escape leaves it up, and it closes only
// by its own buttons (or the program). Other keys do what they do in any
// dialog.
class NoCancelDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
