/*
 * Reads and writes one application's command set as JSON. The bundle identifier has to be there;
 * without an "entries" member the list stays empty, and a missing rotation stays unset and is left
 * out again on writing, so the menu's own rotation goes on applying.
 */
#include "models/AppSubMenu.h"

#include "models/LossyAppSubMenuEntry.h"
#include "models/json/Json.h"

namespace quillet {

AppSubMenu AppSubMenu::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    AppSubMenu set;
    set.bundleIdentifier = reader.required<QString>("bundleIdentifier");
    if (const json::Json* entries = reader.find("entries"))
        set.entries = json::ObjectReader::at("entries", [&] { return LossyAppSubMenuEntry::decodeList(*entries); });
    set.rotationDegrees = reader.optional<double>("rotationDegrees");
    return set;
}

void AppSubMenu::writeMembers(json::ObjectWriter& out) const {
    out.set("bundleIdentifier", bundleIdentifier)
        .set("entries", entries)
        .setIfPresent("rotationDegrees", rotationDegrees);
}

json::Json AppSubMenu::toJson() const { return json::encode(*this); }

}  // namespace quillet
