#pragma once

#include <QAbstractButton>

namespace quillet {

class HoverAnimation;

// A square control as high as a field, that shows only a picture: its
// text is its tooltip and accessible name, the pointer is a hand over it and
// its look eases into hover. Subclasses paint it.
class ItemSquareButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ItemSquareButton(const QString& accessibleText, QWidget* parent = nullptr);

    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;

protected:
    HoverAnimation* hover_;
};

}  // namespace quillet
