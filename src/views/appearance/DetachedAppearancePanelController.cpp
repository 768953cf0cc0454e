/*
 * Takes a floating panel down by a single path: close() serves direct calls, the close event seen
 * by the filter, and the destructor. Listeners hear of a change of visibility only when the state
 * really changes.
 */
#include "views/appearance/DetachedAppearancePanelController.h"

#include <QEvent>

namespace quillet {

DetachedAppearancePanelController::DetachedAppearancePanelController(QObject* parent) : QObject(parent) {}

DetachedAppearancePanelController::~DetachedAppearancePanelController() { close(); }

void DetachedAppearancePanelController::close() {
    removeParentObservers();
    if (QWidget* panel = panel_) {
        // Detached first, so the parent going away later does not take the
        // panel with it a second time.
        if (parentWindow_) panel->setParent(nullptr, panel->windowFlags());
        panel->hide();
        panel->removeEventFilter(this);
        // Deletion waits for the event loop, because close() may be running inside the panel's own
        // close event.
        panel->deleteLater();
    }
    // Cleared before the signal goes out, so a listener already finds panel() null.
    panel_ = nullptr;
    setVisible(false);
}

void DetachedAppearancePanelController::windowWillClose(QObject* window) {
    if (window && window == panel_) close();
}

bool DetachedAppearancePanelController::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: the base class's answer is returned, so the panel still receives
    // its close event.
    if (event->type() == QEvent::Close) windowWillClose(watched);
    return QObject::eventFilter(watched, event);
}

void DetachedAppearancePanelController::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    emit isVisibleChanged(visible);
}

void DetachedAppearancePanelController::removeParentObservers() {
    for (const auto& observer : parentObservers_) disconnect(observer);
    parentObservers_.clear();
}

}  // namespace quillet
