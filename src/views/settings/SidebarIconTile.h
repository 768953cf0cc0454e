#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>
#include <QWidget>

class QPainter;

namespace quillet {

// The square tile a sidebar row leads with: a symbol on a rounded fill, or an
// application's own icon in its place.
class SidebarIconTile final : public QWidget {
    Q_OBJECT
public:
    using ColourRole = std::function<QColor(const QPalette&)>;

    SidebarIconTile(QString symbol, ColourRole fill, ColourRole glyph, QWidget* parent = nullptr);

    const QString& symbol() const { return symbol_; }
    QColor fillColour() const { return fill_(palette()); }
    void setFill(ColourRole fill);
    // Shown instead of the tile while set: scaled to fit, proportions kept.
    const std::optional<QIcon>& applicationIcon() const { return applicationIcon_; }
    void setApplicationIcon(const std::optional<QIcon>& icon);

    QSize sizeHint() const override;

    // The tile's look within `bounds`.
    static void paint(QPainter& painter, const QRectF& bounds, const QString& symbol, const QColor& fill,
                      const QColor& glyph);
    // A symbol as large as it looks beside text of `points`, centred in
    // `bounds`; nothing for a name without a glyph.
    static void paintSymbol(QPainter& painter, const QRectF& bounds, QStringView symbol, double points,
                            const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    ColourRole fill_;
    ColourRole glyph_;
    std::optional<QIcon> applicationIcon_;
};

}  // namespace quillet
