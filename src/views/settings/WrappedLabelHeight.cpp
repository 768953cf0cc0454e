#include "views/settings/WrappedLabelHeight.h"

#include <QEvent>
#include <QWidget>

namespace quillet {

void WrappedLabelHeight::follow(QWidget* label) { label->installEventFilter(new WrappedLabelHeight(label)); }

bool WrappedLabelHeight::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        auto* label = static_cast<QWidget*>(watched);
        const int needed = label->heightForWidth(label->width());
        if (needed > 0 && needed != label->height()) label->setFixedHeight(needed);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
