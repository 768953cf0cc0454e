/*
 * Turns Return, Escape and the loss of focus in a line edit into optional callbacks, and strips
 * the edit's frame and background so that the row shows through. The field neither commits nor
 * restores its text: that is left to whoever sets the callbacks.
 */
#include "views/settings/SidebarRenameField.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/LineEditAccessible.h"

namespace quillet {

SidebarRenameField::SidebarRenameField(QWidget* parent) : QLineEdit(parent) {
    installLineEditAccessible<SidebarRenameField>();
    setFrame(false);
    setFont(DS::Typography::body());
    setTextMargins(0, 0, 0, 0);
    setAutoFillBackground(false);
    QPalette look = palette();
    look.setColor(QPalette::Base, Qt::transparent);
    setPalette(look);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(0);
    pointingHandCursor(this);
}

void SidebarRenameField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (onSubmit) onSubmit();
        return;
    case Qt::Key_Escape:
        event->accept();
        if (onCancel) onCancel();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void SidebarRenameField::focusOutEvent(QFocusEvent* event) {
    // The base class goes first, so that the line edit has dealt with the lost focus before the
    // callback changes anything around it.
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason) return;
    if (onFocusLost) onFocusLost();
}

}  // namespace quillet
