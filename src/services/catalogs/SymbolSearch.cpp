/*
 * Turns symbol categories into the titled sections of the grid, either by search text or by a
 * chosen category. The sections hold copies, and both functions keep the order of categories and
 * symbols.
 */
#include "services/catalogs/SymbolSearch.h"

namespace quillet::SymbolSearch {
namespace {

SymbolSection sectionOf(const SymbolCategory& category) {
    return SymbolSection{category.name, category.symbols};
}

}  // namespace

std::vector<SymbolSection> filtered(const std::vector<SymbolCategory>& categories, const QString& searchText) {
    std::vector<SymbolSection> sections;
    // Handled apart because every string contains the empty one: the search below would keep all
    // symbols too, but would drop categories without any.
    if (searchText.isEmpty()) {
        for (const SymbolCategory& category : categories) sections.push_back(sectionOf(category));
        return sections;
    }
    const QString query = searchText.toLower();
    for (const SymbolCategory& category : categories) {
        QStringList kept;
        for (const QString& symbol : category.symbols) {
            if (symbol.toLower().contains(query)) kept << symbol;
        }
        if (!kept.isEmpty()) sections.push_back(SymbolSection{category.name, std::move(kept)});
    }
    return sections;
}

std::vector<SymbolSection> browsed(const std::vector<SymbolCategory>& categories, std::optional<int> index) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge number.
    if (index && *index >= 0 && size_t(*index) < categories.size()) return {sectionOf(categories[size_t(*index)])};
    return filtered(categories, QString());
}

}  // namespace quillet::SymbolSearch
