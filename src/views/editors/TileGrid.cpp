#include "views/editors/TileGrid.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/DSLabel.h"
#include "views/design/RovingTabStop.h"
#include "views/editors/PickerButtons.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

// Both kinds of tile are this wide; no grid mixes them.
constexpr double cell = symbolTile.frameWidth;
static_assert(emojiTile.frameWidth == cell);
constexpr double gridWidth = gridColumns * cell + (gridColumns - 1) * tileSpacing;
// The most a tile grows beyond its cell, which the grid must not cut off.
constexpr double growthAllowance = tileSpacing;

QFont titleFont() {
    QFont font = DS::Typography::caption();
    font.setLetterSpacing(QFont::AbsoluteSpacing, sectionTitleTracking);
    return font;
}

double rowsHeight(size_t tiles) {
    const auto rows = double((tiles + gridColumns - 1) / gridColumns);
    return rows > 0 ? rows * cell + (rows - 1) * tileSpacing : 0;
}

}  // namespace

TileGrid::TileGrid(QWidget* parent) : QWidget(parent), keys_(new RovingTabStop(int(tileSpacing), this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TileGrid::setSections(std::vector<Section> sections) {
    // Later, not now: the press that replaces the grid may come from inside it.
    auto retire = [](QWidget* widget) {
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    };
    for (const Section& section : sections_) {
        for (PickerButton* tile : section.tiles) retire(tile);
    }
    for (DSLabel* label : titleLabels_) {
        if (label) retire(label);
    }
    titleLabels_.clear();

    sections_ = std::move(sections);
    // The rows as laid out, each run starting a row of its own.
    RovingTabStop::Rows rows;
    const auto columns = size_t(gridColumns);
    for (const Section& section : sections_) {
        const auto& tiles = section.tiles;
        for (size_t first = 0; first < tiles.size(); first += columns)
            rows.emplace_back(tiles.begin() + std::ptrdiff_t(first),
                              tiles.begin() + std::ptrdiff_t(std::min(first + columns, tiles.size())));
    }
    for (const Section& section : sections_) {
        DSLabel* label = nullptr;
        if (!section.title.isEmpty()) {
            label = new DSLabel(section.title, titleFont(), SystemColors::tertiaryLabel, this);
            label->setUpperCase(true);
            label->show();
        }
        titleLabels_.push_back(label);
        for (PickerButton* tile : section.tiles) {
            tile->setParent(this);
            tile->show();
        }
    }
    keepTilesInTabOrder();
    keys_->setRows(std::move(rows));
    updateGeometry();
    layoutTiles();
}

void TileGrid::keepTilesInTabOrder() {
    // A widget given a parent joins the end of its window's focus chain: Tab
    // would come to tiles made after the grid's neighbours only after them.
    // The tiles go right after the grid, which takes the focus for the
    // moment, since the chain is only rearranged between focusable widgets.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget* previous = this;
    for (const Section& section : sections_) {
        for (PickerButton* tile : section.tiles) {
            setTabOrder(previous, tile);
            previous = tile;
        }
    }
    setFocusPolicy(policy);
}

void TileGrid::markSelected(const QString& content) {
    for (const Section& section : sections_) {
        for (PickerButton* tile : section.tiles) tile->setSelected(tile->content() == content);
    }
}

QStringList TileGrid::titles() const {
    QStringList titles;
    for (const Section& section : sections_) {
        if (!section.title.isEmpty()) titles << section.title;
    }
    return titles;
}

double TileGrid::contentHeight() const {
    const double titleHeight = QFontMetricsF(titleFont()).height();
    double y = gridTopPadding;
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (i > 0) y += sectionSpacing;
        if (!sections_[i].title.isEmpty()) y += std::ceil(titleHeight) + sectionTitleSpacing;
        y += rowsHeight(sections_[i].tiles.size());
    }
    return y + gridBottomPadding;
}

QSize TileGrid::sizeHint() const {
    return QSize(int(std::ceil(gridWidth + 2 * gridHorizontalPadding)), int(std::ceil(contentHeight())));
}

QSize TileGrid::minimumSizeHint() const {
    return QSize(int(std::ceil(gridWidth + 2 * growthAllowance)), int(std::ceil(contentHeight())));
}

void TileGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutTiles();
}

void TileGrid::layoutTiles() {
    // Centred; when a scroll bar narrows the view, the side padding gives way
    // before the columns do.
    const double left = std::max(growthAllowance, (width() - gridWidth) / 2);
    const int titleHeight = int(std::ceil(QFontMetricsF(titleFont()).height()));
    double y = gridTopPadding;
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (i > 0) y += sectionSpacing;
        if (DSLabel* label = titleLabels_[i]) {
            label->setGeometry(int(std::lround(left)), int(std::lround(y)), int(gridWidth), titleHeight);
            y += titleHeight + sectionTitleSpacing;
        }
        const auto& tiles = sections_[i].tiles;
        for (size_t t = 0; t < tiles.size(); ++t) {
            double x = left + double(t % gridColumns) * (cell + tileSpacing);
            // Rows run from the leading edge: the right one in a mirrored layout.
            if (layoutDirection() == Qt::RightToLeft) x = width() - x - cell;
            const double top = y + double(t / gridColumns) * (cell + tileSpacing);
            // The tile's widget is larger than its cell by the room it grows into.
            const QSize size = tiles[t]->size();
            tiles[t]->move(int(std::lround(x + cell / 2 - size.width() / 2.0)),
                           int(std::lround(top + cell / 2 - size.height() / 2.0)));
        }
        y += rowsHeight(tiles.size());
    }
}

}  // namespace quillet
