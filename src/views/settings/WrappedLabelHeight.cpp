/*
 * Fits a followed label's height to its text on each resize and layout request, through an event
 * filter that is the label's child and so also marks it for fitAll() to find.
 */
#include "views/settings/WrappedLabelHeight.h"

#include <QEvent>
#include <QWidget>

namespace quillet {

void WrappedLabelHeight::follow(QWidget* label) { label->installEventFilter(new WrappedLabelHeight(label)); }

void WrappedLabelHeight::fit(QWidget* label) {
    const int needed = label->heightForWidth(label->width());
    // A negative answer means the height does not depend on the width; skipping an equal height
    // keeps the resize this causes from repeating.
    if (needed > 0 && needed != label->height()) label->setFixedHeight(needed);
}

void WrappedLabelHeight::fitAll(QWidget* root) {
    for (const WrappedLabelHeight* follower : root->findChildren<WrappedLabelHeight*>())
        fit(static_cast<QWidget*>(follower->parent()));
}

bool WrappedLabelHeight::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) fit(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
