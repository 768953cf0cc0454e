#pragma once

#include <QAbstractButton>
#include <QColor>

#include "views/design/Binding.h"

namespace quillet {

// A colour well: a small rounded swatch of the bound colour that opens the
// colour dialog, which writes the colour the user accepts.
class AppearanceColorWell final : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppearanceColorWell(Binding<QColor> colour, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<QColor> colour_;
};

}  // namespace quillet
