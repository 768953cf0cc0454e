#pragma once

#include <QAbstractButton>
#include <QColor>

#include "views/design/Binding.h"

namespace quillet {

// A colour well: a small rounded swatch of the bound colour that opens the
// colour dialog, which writes the colour the user accepts. A screen reader
// hears the colour as its value.
class AppearanceColorWell final : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppearanceColorWell(Binding<QColor> colour, QWidget* parent = nullptr);

    QColor colour() const { return colour_.get(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<QColor> colour_;
};

}  // namespace quillet
