#include "extensions/ViewHelpers.h"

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

}  // namespace quillet
