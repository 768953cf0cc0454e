#pragma once

#include <vector>

#include <QString>

#include "services/catalogs/SFSymbolCategory.h"

// The symbols the icon picker offers, grouped by category. The groups come
// from the two category lists of the system's glyph bundle when it has them,
// else from a small built-in set. Read once per process, never written.
namespace quillet::SFSymbolCatalog {

// Loaded at the first call, on that thread; later and concurrent calls get
// the same list.
const std::vector<SFSymbolCategory>& categories();

// The folder of the glyph bundle's lists. Only macOS ships it; elsewhere the
// folder does not exist and the built-in categories serve.
QString systemListsFolder();

// The categories that "symbol_categories.plist" (symbol → category keys) and
// "categories.plist" (the categories in order, with their icons) in `folder`
// describe; the built-in ones when either list is missing or not of the
// expected shape, or when they yield no category with symbols.
std::vector<SFSymbolCategory> categoriesFrom(const QString& folder);

// The English name shown for a category key.
QString displayName(const QString& key);

}  // namespace quillet::SFSymbolCatalog
