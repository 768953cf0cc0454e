#pragma once

#include <QAbstractButton>

namespace quillet {

class HoverAnimation;

// The red "Delete item" button across the foot of the item editor: a trash
// symbol and the label on a faint red plate that deepens, and gains a red
// border, under the pointer.
class ItemDeleteButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ItemDeleteButton(const QString& title, QWidget* parent = nullptr);

    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HoverAnimation* hover_;
};

}  // namespace quillet
