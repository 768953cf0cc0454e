#pragma once

#include <vector>

#include <QWidget>

#include "services/catalogs/SymbolSearch.h"
#include "views/editors/IconPickerContext.h"

class QScrollArea;
class QStackedWidget;

namespace quillet {

class PickerInputRow;
class SFCategorySidebarButton;
class TileGrid;

// The picker's symbol tab: a search field over either a column of categories
// beside the grid of the chosen one (or of all), or, while a search text is
// present, every category reduced to the symbols whose names hold it.
// Pressing a tile makes its symbol name the icon.
class IconPickerSymbolTab final : public QWidget {
    Q_OBJECT
public:
    explicit IconPickerSymbolTab(IconPickerContext& context, QWidget* parent = nullptr);

    // Brings the tab up to the picker's state and icon.
    void refresh();

    bool isSearching() const;
    PickerInputRow* searchField() const { return searchField_; }
    // The button for all categories first, then one per category.
    const std::vector<SFCategorySidebarButton*>& categoryButtons() const { return categoryButtons_; }
    // The grid shown now.
    TileGrid* grid() const;

private:
    QWidget* makeSearchField();
    QWidget* makeBrowser();
    void chooseCategory(std::optional<int> index);
    void rebuildBrowserGrid();
    void rebuildSearchGrid();
    void fill(TileGrid& grid, const std::vector<SymbolSection>& sections);

    IconPickerContext& context_;
    PickerInputRow* searchField_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<SFCategorySidebarButton*> categoryButtons_;
    TileGrid* browserGrid_ = nullptr;
    TileGrid* searchGrid_ = nullptr;
    QString shownSearch_;
    std::optional<int> shownCategory_;
    bool browserBuilt_ = false;
};

}  // namespace quillet
