#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "services/catalogs/SymbolCategory.h"

namespace quillet {

// A titled run of symbols in the symbol tab's grid.
struct SymbolSection {
    QString name;
    QStringList icons;

    bool operator==(const SymbolSection&) const = default;
};

namespace SymbolSearch {

// Every category reduced to the symbols whose names contain `searchText`,
// letter case ignored; categories left empty are dropped. An empty text keeps
// everything; a text of spaces is searched for like any other.
std::vector<SymbolSection> filtered(const std::vector<SymbolCategory>& categories, const QString& searchText);

// The category at `index` alone, or every category when there is no index or
// it names no category.
std::vector<SymbolSection> browsed(const std::vector<SymbolCategory>& categories, std::optional<int> index);

}  // namespace SymbolSearch
}  // namespace quillet
