#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "models/AppLanguage.h"
#include "services/catalogs/SymbolCategory.h"

// The symbols the icon picker offers, grouped by category: every symbol the
// program can draw, from the catalog that ships with it. Read once per
// process, never written.
namespace quillet::SymbolCatalog {

// Loaded at the first call, on that thread; later and concurrent calls get
// the same list. A catalog that cannot be read leaves the small built-in
// set, and a log line.
const std::vector<SymbolCategory>& categories();
// The same, each category named in `language`.
std::vector<SymbolCategory> categories(AppLanguage language);

// The catalog's text: a JSON list of categories, each with its "key", the
// "icon" that stands for it and its "symbols" in the order shown.
QByteArray shippedCatalog();
// The categories of such a text, named in English; none when it is not of
// that shape or holds no category with symbols.
std::optional<std::vector<SymbolCategory>> categoriesFromCatalog(const QByteArray& json);

// The English name shown for a category key.
QString displayName(const QString& key);

// A symbol as a person reads it, wherever its name is shown or spoken: the
// words of its identifier ("macwindow.badge.plus" reads "macwindow badge
// plus"). The catalog holds no names of its own for symbols.
QString readableName(const QString& symbol);

}  // namespace quillet::SymbolCatalog
