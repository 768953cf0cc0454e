#include "views/design/NarrowStacking.h"

#include <QEvent>
#include <QWidget>

namespace quillet {

NarrowStacking::NarrowStacking(QWidget* owner, QBoxLayout* row, std::function<int()> neededWidth,
                               std::function<void(bool stacked)> onChange)
    : QObject(owner),
      owner_(owner),
      row_(row),
      neededWidth_(std::move(neededWidth)),
      onChange_(std::move(onChange)),
      sideBySide_(row->direction()) {
    owner->installEventFilter(this);
}

void NarrowStacking::update() {
    // The width only decides: stacking changes the height, never the width,
    // so one turn can never undo the other.
    const bool stacked = owner_->width() < neededWidth_();
    if (stacked == stacked_) return;
    stacked_ = stacked;
    row_->setDirection(stacked ? QBoxLayout::TopToBottom : sideBySide_);
    if (onChange_) onChange_(stacked);
    // The owner's height changes with it: its own layout alone would not
    // tell the layouts above.
    owner_->updateGeometry();
}

void NarrowStacking::updateAll(QWidget* root) {
    for (NarrowStacking* stacking : root->findChildren<NarrowStacking*>()) stacking->update();
}

bool NarrowStacking::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && event->type() == QEvent::Resize) update();
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
