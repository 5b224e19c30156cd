/*
 * Swallows a bare Escape so the dialog stays up; QDialog handles every other key.
 */
#include "widgets/nocanceldialog.h"

#include <QKeyEvent>

void NoCancelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
