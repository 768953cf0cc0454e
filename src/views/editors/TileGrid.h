#pragma once

#include <vector>

#include <QString>
#include <QWidget>

namespace quillet {

class DSLabel;
class PickerButton;
class RovingTabStop;

// The icon picker's grids: runs of tiles in a fixed number of columns, one
// below the other, each under an optional title, centred across the width.
// Tiles keep their place when one grows under the pointer. The grid is one
// Tab stop (RovingTabStop): the arrows, Home and End move the focus among
// its tiles, Up and Down to the row above or below across the runs, keeping
// the column as far as the row reaches.
class TileGrid final : public QWidget {
    Q_OBJECT
public:
    struct Section {
        QString title;  // empty: no title
        std::vector<PickerButton*> tiles;
    };

    explicit TileGrid(QWidget* parent = nullptr);

    // Replaces what is shown; the grid owns the tiles from now on.
    void setSections(std::vector<Section> sections);
    const std::vector<Section>& sections() const { return sections_; }
    // Marks the tiles that show `content` selected and all others not.
    void markSelected(const QString& content);
    // The titles shown, in order.
    QStringList titles() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double contentHeight() const;
    void layoutTiles();
    // Puts the tiles right after the grid in the order Tab walks.
    void keepTilesInTabOrder();

    std::vector<Section> sections_;
    std::vector<DSLabel*> titleLabels_;
    RovingTabStop* keys_;
};

}  // namespace quillet
