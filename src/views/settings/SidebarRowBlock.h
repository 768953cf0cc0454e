#pragma once

#include <memory>
#include <vector>

#include <QLayoutItem>
#include <QWidget>

class QWidgetItemV2;

namespace quillet {

// A run of the sidebar list's rows and the gaps above them, placed as one
// item of the list's layout. A layout places every item it holds whenever
// anything in it changes; with thousands of menus that took longer than a
// frame at each turn of filling the list. A block whose rows, heights and
// room are as they were when it last placed them leaves them where they are.
// The rows stay children of the list's widget, so that a screen reader
// still meets them as the list's items.
class SidebarRowBlock final : public QLayoutItem {
public:
    SidebarRowBlock();
    ~SidebarRowBlock() override;

    struct Entry {
        // None: only room, kept for rows still to be made.
        QWidget* widget;
        int gapAbove;
        bool operator==(const Entry&) const = default;
    };

    // A widget is measured by one item at a time, the one that learns of its
    // changes: every block that loses or gains a widget is emptied before
    // any is filled again.
    void setEntries(const std::vector<Entry>& entries);
    void clear() { setEntries({}); }
    const std::vector<Entry>& entries() const { return entries_; }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool isEmpty() const override { return entries_.empty(); }
    void setGeometry(const QRect& rect) override;
    QRect geometry() const override { return placed_; }
    void invalidate() override;

private:
    // The height each entry takes; a hidden widget takes none, its gap stays.
    struct Measure {
        std::vector<int> heights;
        int height = 0;
        int hintWidth = 0;
        int minimumWidth = 0;
        bool expandsHorizontally = false;
    };
    const Measure& measure() const;

    std::vector<Entry> entries_;
    // Each widget's measure, kept until the widget changes; a row deleted
    // before the list is placed again leaves an empty item.
    std::vector<std::unique_ptr<QWidgetItemV2>> items_;
    mutable Measure measure_;
    mutable bool measured_ = false;
    QRect placed_;
    std::vector<int> placedHeights_;
};

}  // namespace quillet
