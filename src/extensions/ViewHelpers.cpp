/*
 * Small adjustments to Qt widgets, each acting on what it is given and keeping no state of its
 * own.
 */
#include "extensions/ViewHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QWidget>

namespace quillet {

void pointingHandCursor(QWidget* view) {
    // A widget's own cursor is pushed on entering and popped on leaving by Qt.
    view->setCursor(Qt::PointingHandCursor);
}

void iconOnlyHelp(QWidget* view, const QString& text) {
    view->setToolTip(text);
    view->setAccessibleName(text);
}

void borderlessTextField(QLineEdit* field) {
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setAutoFillBackground(false);
    QPalette transparentBase = field->palette();
    // Only the Base role changes, so the text roles keep following the window's palette.
    transparentBase.setBrush(QPalette::Base, Qt::transparent);
    field->setPalette(transparentBase);
}

void retireLater(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    widget->deleteLater();
}

void clearLayoutLater(QLayout* layout) {
    // takeAt() hands over the item, which is deleted at once, but not its widget, which is retired
    // separately. A spacer has no widget, and retireLater() lets that null pass.
    while (QLayoutItem* item = layout->takeAt(0)) {
        retireLater(item->widget());
        delete item;
    }
}

bool pressFocusedButton(const QWidget* container) {
    // Null when nothing has the focus or when the focused widget is no button.
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!button || !container->isAncestorOf(button) || !button->isEnabled()) return false;
    button->click();
    return true;
}

}  // namespace quillet
