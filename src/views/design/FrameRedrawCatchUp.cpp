/*
 * Watches the application's events for title and activation changes and answers them with two
 * delayed flushes of the window's backing store. The filter picks out visible windows with a
 * frame, and timers bring them to the flush. Whether a first flush is still due is kept as a
 * property on the window itself, so the filter object has no state per window.
 */
#include "views/design/FrameRedrawCatchUp.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quillet {

void FrameRedrawCatchUp::install() {
    // Being a direct child of the application marks the filter as installed, so a second call does
    // nothing. A call before the application exists does nothing either and has to be repeated.
    if (!qApp || qApp->findChild<FrameRedrawCatchUp*>(QString(), Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new FrameRedrawCatchUp(qApp));
}

FrameRedrawCatchUp::FrameRedrawCatchUp(QObject* parent) : QObject(parent) {}

bool FrameRedrawCatchUp::hasFrame(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
           !flags.testFlag(Qt::FramelessWindowHint) && !flags.testFlag(Qt::X11BypassWindowManagerHint);
}

void FrameRedrawCatchUp::flush(QWidget* window) {
    if (!window->isVisible()) return;
    QBackingStore* store = window->backingStore();
    QWindow* handle = window->windowHandle();
    // Never painted: its first frame is on its way anyway.
    if (!store || !handle || store->size().isEmpty()) return;
    store->flush(QRegion(QRect(QPoint(), store->size())), handle);
}

bool FrameRedrawCatchUp::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowTitleChange || type == QEvent::ActivationChange) && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isVisible() && hasFrame(window)) {
            // One pair of flushes however many changes come together.
            static const char* const pendingProperty = "quillet.frameRedrawCatchUpPending";
            // The mark is cleared by the first flush, not the last. A second change after 50 ms
            // adds no timers, while one after 300 ms starts a new pair although the earlier late
            // flush is still due.
            if (!window->property(pendingProperty).toBool()) {
                window->setProperty(pendingProperty, true);
                // The window is the timers' context: they go with it.
                QTimer::singleShot(firstFlushMs, window, [window] {
                    window->setProperty(pendingProperty, false);
                    flush(window);
                });
                QTimer::singleShot(lastFlushMs, window, [window] { flush(window); });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
