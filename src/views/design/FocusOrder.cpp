#include "views/design/FocusOrder.h"

#include <algorithm>

#include <QRect>
#include <QWidget>

namespace quillet {

namespace {

bool isTabStop(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() && widget->isEnabled();
}

// A child of a container, with the area its controls take in the container.
struct Part {
    QWidget* widget;
    QRect area;
    std::vector<QWidget*> stops;
};

std::vector<QWidget*> collect(QWidget* widget, QWidget* current);

// Reads the children of `container` row by row, each from the leading edge.
std::vector<Part> readingOrder(QWidget* container, QWidget* current) {
    std::vector<Part> parts;
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        std::vector<QWidget*> stops;
        // The control with the focus that is being hidden, or whose part is,
        // keeps its place, where the walk goes on from: the toolkit asks for
        // the next stop while the control still has the focus. Nothing else
        // of a hidden part is a stop.
        if (!child->isHidden()) stops = collect(child, current);
        else if (current && (child == current || child->isAncestorOf(current))) stops = {current};
        if (stops.empty()) continue;
        QRect area;
        for (QWidget* stop : stops) area |= QRect(stop->mapTo(container, QPoint(0, 0)), stop->size());
        parts.push_back({child, area, std::move(stops)});
    }
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.area.top() < b.area.top(); });
    const bool mirrored = container->layoutDirection() == Qt::RightToLeft;
    auto leadingFirst = [mirrored](const Part& a, const Part& b) {
        return mirrored ? a.area.right() > b.area.right() : a.area.left() < b.area.left();
    };
    // A part whose top lies above the lowest bottom of the row so far shares
    // the row: a tall part (a wheel, a column) takes in what stands beside it.
    auto row = parts.begin();
    while (row != parts.end()) {
        int bottom = row->area.bottom();
        auto end = row + 1;
        while (end != parts.end() && end->area.top() < bottom) {
            bottom = std::max(bottom, end->area.bottom());
            ++end;
        }
        std::stable_sort(row, end, leadingFirst);
        row = end;
    }
    return parts;
}

std::vector<QWidget*> collect(QWidget* widget, QWidget* current) {
    std::vector<QWidget*> stops;
    if (isTabStop(widget) || widget == current) stops.push_back(widget);
    for (Part& part : readingOrder(widget, current)) stops.insert(stops.end(), part.stops.begin(), part.stops.end());
    return stops;
}

}  // namespace

std::vector<QWidget*> FocusOrder::tabStops(QWidget* root, QWidget* current) {
    if (!root->isVisible()) return {};
    std::vector<QWidget*> stops;
    for (Part& part : readingOrder(root, current)) stops.insert(stops.end(), part.stops.begin(), part.stops.end());
    return stops;
}

QWidget* FocusOrder::next(QWidget* root, QWidget* current, bool forward) {
    QWidget* inside = current && current != root && root->isAncestorOf(current) ? current : nullptr;
    const std::vector<QWidget*> stops = tabStops(root, inside);
    if (stops.empty()) return nullptr;
    const auto at = std::find(stops.begin(), stops.end(), inside);
    if (at == stops.end()) return forward ? stops.front() : stops.back();
    const std::ptrdiff_t count = std::ptrdiff_t(stops.size());
    const std::ptrdiff_t index = at - stops.begin();
    QWidget* after = stops[std::size_t(((forward ? index + 1 : index - 1) % count + count) % count)];
    // A control being hidden is no stop to go on to, only to go on from.
    return after->isVisible() ? after : nullptr;
}

}  // namespace quillet
