#pragma once

#include <functional>

#include <QBoxLayout>
#include <QObject>

class QWidget;

namespace quillet {

// Turns a row into a column while its owner is narrower than the row needs
// side by side, so that in the narrowest settings window nothing of the row
// is squeezed out of sight; it turns back once there is room again.
class NarrowStacking final : public QObject {
    Q_OBJECT
public:
    // `neededWidth` is what the row takes side by side; `onChange` (may be
    // empty) hears each turn, e.g. to align the items for the new direction.
    NarrowStacking(QWidget* owner, QBoxLayout* row, std::function<int()> neededWidth,
                   std::function<void(bool stacked)> onChange = {});

    bool isStacked() const { return stacked_; }
    // Weighs the owner's width again, as after a change of the row's content.
    void update();
    // Weighs again every row under `root` (itself included): a widget laid
    // out while hidden hears of its new width only as it shows, and a window
    // sized to its content before it shows would keep the height of rows
    // that then stack or unstack.
    static void updateAll(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* owner_;
    QBoxLayout* row_;
    std::function<int()> neededWidth_;
    std::function<void(bool)> onChange_;
    QBoxLayout::Direction sideBySide_;
    bool stacked_ = false;
};

}  // namespace quillet
