#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace quillet {

// Makes a group of buttons (a grid of tiles, a column of categories) one Tab
// stop, as an item view is: Tab enters the group at one button and the next
// Tab leaves it. That button is the one last focused or pressed; in a group
// just filled, until then, the checked one (following a check made from
// elsewhere), else the first. Inside, Left and Right go to the previous or
// next button in reading order (mirrored in a right-to-left layout), Up and
// Down to the row above or below in the same column (a shorter row is
// reached at its last button), Home and End to the first and the last; at an
// edge the focus stays. A button reached is scrolled into view and, as any
// focused control, announced to assistive technology.
class RovingTabStop final : public QObject {
    Q_OBJECT
public:
    using Rows = std::vector<std::vector<QAbstractButton*>>;

    // `scrollMargin` is the room kept around a button scrolled into view.
    explicit RovingTabStop(int scrollMargin, QObject* parent = nullptr);

    // The buttons, row by row in reading order. The group does not own them;
    // set new rows before any of them goes away.
    void setRows(Rows rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        std::size_t row;
        std::size_t column;
    };

    std::optional<Place> placeOf(const QAbstractButton* button) const;
    // Where `key` leads from `from`: `from` itself at an edge, none for a
    // key that is not the group's.
    QAbstractButton* target(const QAbstractButton* from, int key) const;
    void setStop(QAbstractButton* button);
    void scrollTo(QAbstractButton* button) const;

    int scrollMargin_;
    Rows rows_;
    QPointer<QAbstractButton> stop_;
    // Whether a button was focused or pressed since the rows were set.
    bool chosen_ = false;
};

}  // namespace quillet
