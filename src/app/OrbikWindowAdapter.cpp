/*
 * Relays the controller's callbacks to the adapter's own and hands show() on to the controller.
 * The constructor sets the relays, so they are in place before a menu can be shown through the
 * adapter.
 */
#include "app/OrbikWindowAdapter.h"

namespace quillet {

OrbikWindowAdapter::OrbikWindowAdapter() {
    // The outer callback is looked up when the event comes, so it may be set or replaced after
    // construction; while it is empty the event is dropped.
    controller_.onItemSelected = [this](const OrbikItem& item) {
        if (onItemSelected) onItemSelected(item);
    };
    controller_.onCommandSelected = [this](const PieSubAction& action) {
        if (onCommandSelected) onCommandSelected(action);
    };
    controller_.onHoverChanged = [this](const std::optional<OrbikItem>& item) {
        if (onHoverChanged) onHoverChanged(item);
    };
    controller_.onHide = [this] {
        if (onHide) onHide();
    };
}

void OrbikWindowAdapter::show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
                              std::optional<HotkeyConfig> navigationHotkeyForChordRepeat,
                              std::optional<OrbikAppCommands> appCommands) {
    controller_.show(menu, std::move(itemsOverride), navigationHotkeyForChordRepeat, std::move(appCommands));
}

}  // namespace quillet
