#pragma once

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QColor>

namespace quillet {

class HoverAnimation;

// One tile of the sector colour picker: a palette colour, or the custom
// colour's spectrum. The chosen tile grows a little and shows a check mark
// and a bright border (a palette tile also a glow of its colour); a tile
// under the pointer grows less and brightens its border. The custom tile
// shows a plus while not chosen. Clicks reach `onClick`; whether the tile is
// the chosen one is asked at each refresh().
class SectorColorSwatch final : public QAbstractButton {
    Q_OBJECT
public:
    // A palette tile when `colour` is given, else the custom tile.
    SectorColorSwatch(std::optional<QColor> colour, std::function<bool()> isSelected, QWidget* parent = nullptr);

    // Takes up whether it is chosen, easing into the new look.
    void refresh();

    bool isCustom() const { return !colour_; }
    bool isSelected() const;
    bool isHovered() const;
    // How far the tile has grown: 1, 1.05 under the pointer, 1.1 chosen.
    double tileScale() const;
    // The border's opacity and width.
    double borderOpacity() const;
    double borderWidth() const;
    // Ends running transitions at their targets.
    void finishAnimations();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    void paintGlyph(QPainter& painter, const QRectF& tile, const char* symbol, double opacity, double shadowOpacity);

    std::optional<QColor> colour_;
    std::function<bool()> isSelected_;
    HoverAnimation* hover_;
    // Eases into and out of the chosen look; set from the bound colour.
    HoverAnimation* selection_;
};

}  // namespace quillet
