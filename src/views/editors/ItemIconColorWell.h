#pragma once

#include <QColor>

#include "views/editors/ItemSquareButton.h"

namespace quillet {

// The well of the icon's colour beside the icon button: a rounded square
// filled with the colour, with a faint border that lightens under the
// pointer. A click asks the editor to open the colour chooser. A screen
// reader hears the colour as its value.
class ItemIconColorWell final : public ItemSquareButton {
    Q_OBJECT
public:
    explicit ItemIconColorWell(const QString& accessibleText, QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    const QColor& colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace quillet
