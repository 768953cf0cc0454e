#include "views/design/FocusFollowingScroll.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "views/design/DS.h"

namespace quillet {

namespace {

// How far the view of [shownStart, shownEnd) moves along one axis to show
// [start, end) whole with `margin` around it: not at all when it shows whole,
// and a control longer than the view brings its start in.
int leastShiftToShow(int shownStart, int shownEnd, int start, int end, int margin) {
    if (start >= shownStart && end <= shownEnd) return 0;
    const int length = shownEnd - shownStart;
    const int size = end - start;
    if (size >= length) return start <= shownStart && end >= shownEnd ? 0 : start - shownStart;
    const int room = std::min(margin, (length - size) / 2);
    if (end + room > shownEnd) return end + room - shownEnd;
    return start - room - shownStart;
}

}  // namespace

FocusFollowingScroll::FocusFollowingScroll(QWidget& root) : root_(root) { qApp->installEventFilter(this); }

FocusFollowingScroll::~FocusFollowingScroll() {
    // The root's widgets hand the focus on as they go: none of it reaches a
    // follower that is going too.
    if (qApp) qApp->removeEventFilter(this);
}

void FocusFollowingScroll::focusMoved(QWidget* now) {
    afterRelease_ = nullptr;
    // The root as a whole is larger than any view of it: only its controls
    // are followed.
    if (!now || now == &root_ || !root_.isAncestorOf(now)) return;
    // Scrolled while the button is held, the control would slide from under
    // the pointer and the release land elsewhere.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        afterRelease_ = now;
        return;
    }
    bringIntoView(now, Through::everyArea);
}

bool FocusFollowingScroll::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        // A window being activated gives its focus back, or to its first
        // control: no move of the user's, and the view stays as it was left.
        // Seen too by the native window and the style on the control's way.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            focusMoved(widget);
        break;
    case QEvent::MouseButtonRelease:
        if (!afterRelease_ || QGuiApplication::mouseButtons() != Qt::NoButton) break;
        // After the release has reached the control: scrolled before, the
        // release would be measured against where the control went.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWidget* control = afterRelease_;
                afterRelease_ = nullptr;
                if (control && control == QApplication::focusWidget() && root_.isAncestorOf(control))
                    bringIntoView(control, Through::areasAroundRoot);
            },
            Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusFollowingScroll::bringIntoView(QWidget* control, Through through) const {
    // What an inner area left unscrolled shows of the control, in its own
    // coordinates: the part an outer area has to bring in.
    QRect shownPart = control->rect();
    // Innermost first: an outer area then scrolls to where the inner one put
    // the control.
    for (QWidget* ancestor = control->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control)) continue;
        const QRect shown = area->viewport()->rect();
        if (through == Through::areasAroundRoot && root_.isAncestorOf(area)) {
            shownPart &= QRect(control->mapFrom(area->viewport(), QPoint()), shown.size());
            if (shownPart.isEmpty()) return;
            continue;
        }
        const QRect wanted(control->mapTo(area->viewport(), shownPart.topLeft()), shownPart.size());
        const int margin = DS::Metrics::spacingS;
        const int right = leastShiftToShow(shown.left(), shown.right() + 1, wanted.left(), wanted.right() + 1, margin);
        const int down = leastShiftToShow(shown.top(), shown.bottom() + 1, wanted.top(), wanted.bottom() + 1, margin);
        // Right to left, the horizontal bar counts from the right edge.
        if (right) area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() +
                                                          (area->isRightToLeft() ? -right : right));
        if (down) area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + down);
    }
}

}  // namespace quillet
