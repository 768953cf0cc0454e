#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quillet {

class HoverAnimation;

// The well of the icon's colour beside the icon button: a rounded square
// filled with the colour, with a faint border that lightens under the
// pointer. A click asks the editor to open the colour chooser.
class ItemIconColorWell final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ItemIconColorWell(const QString& accessibleText, QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    const QColor& colour() const { return colour_; }
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    HoverAnimation* hover_;
};

}  // namespace quillet
