#pragma once

#include <QColor>
#include <QString>

#include "views/editors/ItemSquareButton.h"

namespace quillet {

// The item editor's icon button: the item's icon, tinted, in a field-like
// square. It does nothing itself; the editor opens the icon picker on click.
class ItemIconButton final : public ItemSquareButton {
    Q_OBJECT
public:
    using ItemSquareButton::ItemSquareButton;

    void setIcon(const QString& icon, const QColor& colour);
    const QString& iconString() const { return icon_; }
    const QColor& colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QColor colour_;
};

}  // namespace quillet
