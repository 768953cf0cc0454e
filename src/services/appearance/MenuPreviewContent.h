#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "services/l10n/L10nKey.h"

namespace quillet {

// What the wheel preview shows of a menu at one moment: the items of its
// sectors, whether they are placeholders, which of them a drag may move, and
// the hint and empty-state lines around the wheel. Computed afresh from the
// menu whenever the preview looks at it.
struct MenuPreviewContent {
    // The items the pie would list for a running-apps menu right now.
    using RunningApps = std::function<std::vector<OrbikItem>(const Orbik& menu)>;

    // The item at index k is drawn at position k.
    std::vector<OrbikItem> previewItems;
    // The menu's own items in sector order.
    std::vector<OrbikItem> realItems;
    // The preview shows the ghost placeholders.
    bool showsGhosts = false;
    // A standard menu without items (shown as ghosts).
    bool standardMenuShowsGhostPreview = false;
    std::vector<OrbikItem> reorderableItems;
    std::vector<L10nKey> hintLines;
    std::optional<L10nKey> emptyStateLine;

    // `showsAppSet`: the preview shows one application's command set.
    static MenuPreviewContent of(const Orbik& menu, bool showsAppSet, const RunningApps& runningApps);

    // Four placeholder items made once per process, so their identifiers
    // stay the same from one look to the next. They are only ever drawn.
    static const std::vector<OrbikItem>& ghostItems();
};

}  // namespace quillet
