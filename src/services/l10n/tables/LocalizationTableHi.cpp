#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// Not written yet: every entry is empty.
const Table& hi() {
    static const Table table{};
    return table;
}

}  // namespace quillet::L10nTables
