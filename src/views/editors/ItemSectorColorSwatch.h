#pragma once

#include <QWidget>

#include "views/design/Binding.h"

namespace quillet {

// Shows an item's sector colour as a swatch with its hex text, where the
// sector colour picker goes until it is built; it changes nothing.
class ItemSectorColorSwatch final : public QWidget {
    Q_OBJECT
public:
    ItemSectorColorSwatch(Binding<QString> selectedHex, const QString& accessibleText, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<QString> selectedHex_;
};

}  // namespace quillet
