#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace quillet {

// An icon string shown for what it says, not pressed: the leading symbol of
// a field or a row, the label of an icon-only button among fields, the tile
// a sidebar row leads with. Its colours are worked out from the palette at
// every paint, so they follow light and dark. It is decoration to a screen
// reader, which hears what it stands for from the text or control it goes
// with; the glyph itself, a private character of the icon font, means
// nothing read out.
class GlyphLabel final : public QWidget {
    Q_OBJECT
public:
    using ColourRole = std::function<QColor(const QPalette&)>;

    // What the glyph stands on, which also sets the label's size.
    enum class Backdrop {
        none,   // nothing: a square a quarter larger than the symbol
        field,  // a square of the field look, as tall as a control
        tile,   // a sidebar row's rounded tile, filled with the fill colour
    };

    // A symbol name drawn at `points` with nothing behind it; a name without
    // a glyph shows the placeholder.
    static GlyphLabel* symbol(const QString& name, double points, ColourRole colour, QWidget* parent = nullptr);
    // An icon string of `size`, as an icon view draws it, on the field look.
    static GlyphLabel* field(const QString& icon, double size, ColourRole colour, QWidget* parent = nullptr);
    // A sidebar row's tile: a symbol on a rounded fill.
    static GlyphLabel* tile(const QString& symbol, ColourRole fill, ColourRole glyph, QWidget* parent = nullptr);

    const QString& icon() const { return icon_; }
    void setIcon(const QString& icon);
    QColor colour() const { return colour_(palette()); }
    void setColour(ColourRole colour);
    QColor fillColour() const { return fill_ ? fill_(palette()) : QColor(); }
    void setFill(ColourRole fill);
    // Shown instead of the glyph and its backdrop while set: scaled to fit,
    // proportions kept.
    const std::optional<QIcon>& applicationIcon() const { return applicationIcon_; }
    void setApplicationIcon(const std::optional<QIcon>& icon);

    QSize sizeHint() const override { return side_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphLabel(QString icon, double size, ColourRole colour, Backdrop backdrop, QSize side, QWidget* parent);

    QString icon_;
    double size_;
    ColourRole colour_;
    ColourRole fill_;
    Backdrop backdrop_;
    QSize side_;
    std::optional<QIcon> applicationIcon_;
};

}  // namespace quillet
