#pragma once

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "models/Orbik.h"
#include "models/PieConfiguration.h"
#include "models/json/Json.h"

namespace quillet::testing {

struct HostileMenu {
    std::string name;
    Orbik menu;
};

// A number as a case's name shows it.
inline std::string shortNumber(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

// The numbers of a menu a hand edit may change, by their keys; "tintOpacity"
// lies in the menu's glass.
inline const std::vector<std::string>& menuNumberFields() {
    static const std::vector<std::string> fields = {
        "menuRadius", "innerRadius", "iconDistance", "iconSize", "appearanceScale", "rotationDegrees",
        "animationDuration", "pawSizeScale", "pawRadialInset", "centerCatScale", "centerAppIconScale",
        "shortcutDigitSizeScale", "shortcutDigitInsetLeftScale", "shortcutDigitInsetRightScale",
        "shortcutDigitOpacity", "tintOpacity"};
    return fields;
}

inline json::Json mainMenuJson() { return PieConfiguration::defaultConfig().menus.front().toJson(); }

// The "Main" menu as a hand-edited file could hold it, with `number` at
// `field`, read as config.json is read, so the decoder's own clamps apply.
inline HostileMenu mainMenuWith(const std::string& field, double number) {
    json::Json value = mainMenuJson();
    if (field == "tintOpacity") {
        value["liquidGlass"][field] = number;
    } else {
        value[field] = number;
    }
    return {field + " " + shortNumber(number), Orbik::fromJson(value)};
}

// Numbers that only go wrong together: sectors at the extremes of what a
// position can be, a hub as large as the ring, icons placed by a fraction of
// a ring that has no width.
inline std::vector<HostileMenu> hostileCombinations() {
    const json::Json main = mainMenuJson();
    std::vector<HostileMenu> menus;
    const auto add = [&](std::string name, const json::Json& value) {
        menus.push_back({std::move(name), Orbik::fromJson(value)});
    };
    for (std::int64_t count : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        json::Json value = main;
        value["trackpadFingerCount"] = count;
        for (auto& item : value["items"]) item["sectorIndex"] = count;
        add("trackpadFingerCount and sectorIndex " + std::to_string(count), value);
    }
    for (double number : {1e308, 3e9, -1e12}) {
        json::Json value = main;
        value["menuRadius"] = number;
        value["innerRadius"] = number;
        value["iconSize"] = number;
        value["iconDistance"] = number;
        value["appearanceScale"] = 2;
        add("every length " + shortNumber(number), value);
        value.erase("iconDistance");
        add("every length " + shortNumber(number) + " without an icon distance", value);
    }
    return menus;
}

// Every number of the menu, one at a time, at values no slider gives (huge,
// negative, tiny, the extremes a JSON number can carry), and the numbers
// that go wrong together.
inline std::vector<HostileMenu> hostileMenus() {
    const std::vector<double> values = {1e308, -1e308, 1e10, 3e9, -1e12, 1e-308, -5e-324, 0.0, -0.0};
    std::vector<HostileMenu> menus;
    for (const std::string& field : menuNumberFields())
        for (double number : values) menus.push_back(mainMenuWith(field, number));
    for (HostileMenu& menu : hostileCombinations()) menus.push_back(std::move(menu));
    return menus;
}

// The default configuration as a hand edit could leave it: its first menu
// "First Dup" with one item, then "Second Dup" with the same identifier and
// two items, the second repeating the first's identifier and titled "Twin"
// (placed and coloured apart, which reading would otherwise do).
inline PieConfiguration withRepeatedIds() {
    PieConfiguration file = PieConfiguration::defaultConfig();
    Orbik first = file.menus[0];
    first.name = "First Dup";
    first.items.resize(1);
    Orbik second = first;
    second.name = "Second Dup";
    second.items.push_back(first.items[0]);
    second.items[1].title = "Twin";
    second.items[1].sectorIndex = 1;
    second.items[1].color = OrbikItem::sectorPaletteColor(1);
    file.menus = {first, second, file.menus[1], file.menus[2]};
    return file;
}

}  // namespace quillet::testing
