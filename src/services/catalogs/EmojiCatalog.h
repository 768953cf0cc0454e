#pragma once

#include <vector>

#include "services/catalogs/EmojiCategory.h"

// The emoji the icon picker offers: nine categories, 1569 entries, built in.
// A few emoji stand in several categories or twice in one list; the lists are
// used as they stand.
namespace quillet::EmojiCatalog {

const std::vector<EmojiCategory>& categories();

}  // namespace quillet::EmojiCatalog
