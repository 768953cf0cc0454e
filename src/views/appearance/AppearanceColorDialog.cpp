/*
 * Shows a self-deleting colour dialog and forwards an accepted colour to the caller's callback.
 * The returned pointer is valid only until the dialog closes.
 */
#include "views/appearance/AppearanceColorDialog.h"

#include <QColorDialog>
#include <QPointer>
#include <QWidget>

#include "extensions/WindowMessages.h"

namespace quillet::AppearanceColorDialog {

QColorDialog* open(QWidget* anchor, const QColor& initial, const QString& title,
                   std::function<void(const QColor&)> picked) {
    // The parent is the anchor's window and not the anchor itself, so the dialog can outlive the
    // control that opened it.
    auto* dialog = new QColorDialog(initial, anchor ? anchor->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QColorDialog::ShowAlphaChannel, false);
    dialog->setWindowTitle(title);
    // The control may be gone by the time the user answers.
    QPointer<QWidget> guard(anchor);
    QObject::connect(dialog, &QColorDialog::colorSelected, dialog, [guard, picked = std::move(picked)](const QColor& colour) {
        if (guard) picked(colour);
    });
    WindowMessages::open(dialog);
    return dialog;
}

}  // namespace quillet::AppearanceColorDialog
