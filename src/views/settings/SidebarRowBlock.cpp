#include "views/settings/SidebarRowBlock.h"

#include <algorithm>

#include <QWidgetItem>

namespace quillet {

SidebarRowBlock::SidebarRowBlock() = default;

SidebarRowBlock::~SidebarRowBlock() = default;

void SidebarRowBlock::setEntries(const std::vector<Entry>& entries) {
    if (entries == entries_) return;
    // The old items first: a widget's new item learns of its changes only
    // once the old one is gone.
    items_.clear();
    entries_ = entries;
    for (const Entry& entry : entries_)
        items_.push_back(entry.widget ? std::make_unique<QWidgetItemV2>(entry.widget) : nullptr);
    invalidate();
    placedHeights_.clear();
}

void SidebarRowBlock::invalidate() { measured_ = false; }

const SidebarRowBlock::Measure& SidebarRowBlock::measure() const {
    if (measured_) return measure_;
    Measure fresh;
    fresh.heights.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        fresh.height += entries_[i].gapAbove;
        int height = 0;
        // Measured as the list's own layout measures a widget, from what the
        // item keeps until the widget changes.
        if (const QWidgetItemV2* item = items_[i].get(); item && item->widget() && !item->isEmpty()) {
            const QSize hint = item->sizeHint();
            height = hint.height();
            fresh.hintWidth = std::max(fresh.hintWidth, hint.width());
            fresh.minimumWidth = std::max(fresh.minimumWidth, item->minimumSize().width());
            fresh.expandsHorizontally |= bool(item->expandingDirections() & Qt::Horizontal);
        }
        fresh.heights.push_back(height);
        fresh.height += height;
    }
    measure_ = std::move(fresh);
    measured_ = true;
    return measure_;
}

QSize SidebarRowBlock::sizeHint() const { return {measure().hintWidth, measure().height}; }

// Every row and title of the list keeps its height; only the width follows
// the list.
QSize SidebarRowBlock::minimumSize() const { return {measure().minimumWidth, measure().height}; }

QSize SidebarRowBlock::maximumSize() const { return {QLAYOUTSIZE_MAX, measure().height}; }

Qt::Orientations SidebarRowBlock::expandingDirections() const {
    return measure().expandsHorizontally ? Qt::Horizontal : Qt::Orientations();
}

void SidebarRowBlock::setGeometry(const QRect& rect) {
    const Measure& sizes = measure();
    if (rect == placed_ && sizes.heights == placedHeights_) return;
    placed_ = rect;
    placedHeights_ = sizes.heights;
    int y = rect.y();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        y += entries_[i].gapAbove;
        QWidgetItemV2* item = items_[i].get();
        if (!item || !item->widget() || item->isEmpty()) continue;
        item->setGeometry(QRect(rect.x(), y, rect.width(), sizes.heights[i]));
        y += sizes.heights[i];
    }
}

}  // namespace quillet
