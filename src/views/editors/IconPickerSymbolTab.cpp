/*
 * Shows the catalogue's symbols as tiles in a stack of two pages: categories beside a grid, and a
 * grid of search results. Typing and the category buttons only write into the shared picker state
 * and then call refresh(), which compares that state with what each grid was last filled from and
 * refills a grid only when the two differ. A tile writes its symbol name through the context's
 * binding. The state lives outside this widget, so a newly built tab starts from the search and
 * category the last one left.
 */
#include "views/editors/IconPickerSymbolTab.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "extensions/ViewHelpers.h"
#include "services/catalogs/SymbolCatalog.h"
#include "services/catalogs/SymbolSearch.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/RoundedBox.h"
#include "views/editors/PickerButtons.h"
#include "views/editors/PickerLayout.h"
#include "views/editors/PickerInputRow.h"
#include "views/editors/TileGrid.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

// Indexes into pages_, so they must match the order in which the constructor adds the two pages.
enum Page { browserPage = 0, searchPage = 1 };

}  // namespace

IconPickerSymbolTab::IconPickerSymbolTab(IconPickerContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeSearchField());

    // The field, both grids and the category buttons must exist before refresh() runs at the end,
    // because it uses them without a null check.
    searchGrid_ = new TileGrid;
    pages_ = new QStackedWidget;
    pages_->addWidget(makeBrowser());
    pages_->addWidget(makePickerScrollArea(searchGrid_, true));
    layout->addWidget(pages_, 1);
    refresh();
}

QWidget* IconPickerSymbolTab::makeSearchField() {
    IconPickerState& state = *context_.state;
    searchField_ = new PickerInputRow(
            *context_.localizer, QStringLiteral("magnifyingglass"), context_.localizer->text(L10nKey::searchSymbolsPlaceholder),
            Binding<QString>{[&state] { return state.searchText; },
                             [this, &state](const QString& text) {
                                 // Written first, because refresh() decides from the state which
                                 // page to show and whether to search again.
                                 state.searchText = text;
                                 refresh();
                             }},
            Binding<bool>{[&state] { return state.isSearchFocused; },
                          [&state](const bool& focused) { state.isSearchFocused = focused; }});
    // Padded inside its rounded background, and again outside it.
    auto* background = new RoundedBox(inputCornerRadius, DS::Colors::tertiaryFill);
    auto* inner = new QHBoxLayout(background);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(withInputPadding(searchField_));
    return withInputPadding(background);
}

QWidget* IconPickerSymbolTab::makeBrowser() {
    const auto categories = SymbolCatalog::categories(context_.localizer->language());
    std::vector<PickerButton*> buttons;
    auto* all = new SFCategorySidebarButton(QStringLiteral("square.grid.2x2"), false,
                                            [this] { chooseCategory(std::nullopt); });
    iconOnlyHelp(all, context_.localizer->text(L10nKey::allCategories));
    categoryButtons_.push_back(all);
    // Button 0 stands for all categories, so category i sits at categoryButtons_[i + 1] while its
    // callback passes plain i.
    for (size_t i = 0; i < categories.size(); ++i) {
        auto* button = new SFCategorySidebarButton(categories[i].icon, false, [this, i] { chooseCategory(int(i)); });
        iconOnlyHelp(button, categories[i].name);
        categoryButtons_.push_back(button);
    }
    // Copied element by element: a vector of derived pointers does not convert to a vector of base
    // pointers.
    buttons.assign(categoryButtons_.begin(), categoryButtons_.end());

    browserGrid_ = new TileGrid;
    return makeCategoryBrowser(buttons, makePickerScrollArea(browserGrid_, true));
}

void IconPickerSymbolTab::chooseCategory(std::optional<int> index) {
    context_.state->sfCategoryIndex = index;
    refresh();
}

bool IconPickerSymbolTab::isSearching() const {
    // Exactly as typed: spaces are a search too.
    return !context_.state->searchText.isEmpty();
}

TileGrid* IconPickerSymbolTab::grid() const {
    return isSearching() ? searchGrid_ : browserGrid_;
}

// Replaces the grid's content. Tiles get their first selected mark here; later icon changes only
// move it, through markSelected() in refresh(). The callback copies the symbol name, as the loop's
// reference may be gone when the tile is pressed.
void IconPickerSymbolTab::fill(TileGrid& grid, const std::vector<SymbolSection>& sections) {
    const QString selected = context_.selectedIcon.get();
    std::vector<TileGrid::Section> shown;
    for (const SymbolSection& section : sections) {
        TileGrid::Section tiles{section.name, {}};
        for (const QString& symbol : section.icons) {
            tiles.tiles.push_back(new SymbolTileButton(symbol, SymbolCatalog::readableName(symbol), symbol == selected,
                                                       [this, symbol] { context_.selectedIcon.set(symbol); }));
        }
        shown.push_back(std::move(tiles));
    }
    grid.setSections(std::move(shown));
}

void IconPickerSymbolTab::rebuildBrowserGrid() {
    fill(*browserGrid_, SymbolSearch::browsed(SymbolCatalog::categories(context_.localizer->language()),
                                              context_.state->sfCategoryIndex));
    shownCategory_ = context_.state->sfCategoryIndex;
    // Needed beside shownCategory_, whose initial empty value also means "all categories" and so
    // cannot tell a grid never filled from one filled with everything.
    browserBuilt_ = true;
}

void IconPickerSymbolTab::rebuildSearchGrid() {
    fill(*searchGrid_, SymbolSearch::filtered(SymbolCatalog::categories(context_.localizer->language()),
                                              context_.state->searchText));
    // Kept when the search is cleared, so going straight back to the same text shows the old
    // results without another search.
    shownSearch_ = context_.state->searchText;
}

void IconPickerSymbolTab::refresh() {
    const IconPickerState& state = *context_.state;
    searchField_->refresh();
    if (!browserBuilt_ || shownCategory_ != state.sfCategoryIndex) rebuildBrowserGrid();
    if (isSearching() && shownSearch_ != state.searchText) rebuildSearchGrid();
    pages_->setCurrentIndex(isSearching() ? searchPage : browserPage);

    for (size_t i = 0; i < categoryButtons_.size(); ++i) {
        // With sfCategoryIndex 2, button 3 is selected (3 - 1 == 2). With no index button 0 is,
        // and the others are not, since an empty optional equals no int.
        const bool selected = i == 0 ? !state.sfCategoryIndex : state.sfCategoryIndex == int(i - 1);
        categoryButtons_[i]->setSelected(selected);
    }
    const QString icon = context_.selectedIcon.get();
    // Both grids are marked, because the hidden one can come back without being refilled. Pressing
    // a tile also leads here through the picker's refresh; category and search are unchanged then,
    // so the tile is not replaced while its callback still runs.
    browserGrid_->markSelected(icon);
    searchGrid_->markSelected(icon);
}

}  // namespace quillet
