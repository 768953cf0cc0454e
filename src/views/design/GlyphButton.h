#pragma once

#include <QAbstractButton>

namespace quillet {

class HoverAnimation;

// A small circular button with a symbol in its middle, as the close and clear
// buttons of panels and fields use it. The circle and the symbol are the
// label colour at an opacity that changes under the pointer.
class GlyphButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        const char* symbol;
        double side;            // diameter of the circle
        double glyphPoints;     // size of the symbol
        double glyphOpacity;    // resting
        double glyphHoverOpacity;
        double circleOpacity;   // resting
        double circleHoverOpacity;
        double hoverSeconds;    // 0: changes at once
    };

    GlyphButton(const Look& look, QWidget* parent = nullptr);

    bool isHovered() const;
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    Look look_;
    HoverAnimation* hover_;
};

}  // namespace quillet
