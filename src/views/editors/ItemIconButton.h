#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace quillet {

class HoverAnimation;

// The item editor's icon button: the item's icon, tinted, in a field-like
// square. It does nothing itself; the editor opens the icon picker on click.
class ItemIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ItemIconButton(const QString& accessibleText, QWidget* parent = nullptr);

    void setIcon(const QString& icon, const QColor& colour);
    const QString& iconString() const { return icon_; }
    const QColor& colour() const { return colour_; }
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QColor colour_;
    HoverAnimation* hover_;
};

}  // namespace quillet
