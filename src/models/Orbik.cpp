/*
 * Loads, stores and adjusts the configuration of a pie menu, and works out which key selects which
 * item. Loading reads some members in a fixed order, because later ones depend on the radius or
 * the kind; it also clamps many of the numbers and repairs data in older layouts, while writing
 * puts out the current layout only. Key labels take two steps: resolvedShortcutLabels builds one
 * label per item, and itemIndex searches that list for the pressed key, so the index it returns
 * refers to the same item order.
 */
#include "models/Orbik.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "models/LossyAppSubMenuEntry.h"
#include "models/ValueRange.h"
#include "models/json/Json.h"

namespace quillet {

namespace {

// The permitted range depends on the menu radius, so the inner radius must be clamped again
// whenever that radius changes.
double clampedInnerRadius(double innerRadius, double menuRadius) {
    return AppearanceRanges::innerRadius(menuRadius).clamped(innerRadius);
}

// For an app-commands menu an empty list stands for the automatic built-ins. Any other kind loses
// its entries, even if the file had some.
std::vector<AppSubMenuEntry> resolvedAppCommandsDefaultEntries(std::vector<AppSubMenuEntry> entries, OrbikKind kind) {
    if (kind != OrbikKind::appCommands) return {};
    if (entries.empty()) return AppSubMenuEntry::automaticBuiltIns();
    return entries;
}

// Older files stored items without positions; spread them over the ring so
// they do not all lie in one sector.
void repairItemPositions(std::vector<OrbikItem>& items) {
    if (items.size() < 2) return;
    // One item off zero is enough to leave the indices alone: 0, 0, 3 stays as it is, while 0, 0,
    // 0 becomes 0, 1, 2.
    const bool allAtZero = std::all_of(items.begin(), items.end(), [](const auto& i) { return i.sectorIndex == 0; });
    if (allAtZero)
        for (std::size_t i = 0; i < items.size(); ++i) items[i].sectorIndex = static_cast<std::int64_t>(i);
}

// Brings an angle into (−180, 180]: 540 gives 180, −180 gives 180 and 270 gives −90. After fmod
// the value is less than one turn either way, so each loop runs at most once.
double normalizedDegrees(double degrees) {
    // fmod first so that huge values need no long loop.
    double result = std::fmod(degrees, 360.0);
    while (result <= -180) result += 360;
    while (result > 180) result -= 360;
    return result;
}

}  // namespace

Orbik Orbik::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    Orbik menu;
    menu.id = reader.required<QUuid>("id");
    menu.name = reader.required<QString>("name");
    menu.hotkey = reader.required<HotkeyConfig>("hotkey");
    menu.items = reader.required<std::vector<OrbikItem>>("items");
    const double radius = reader.required<double>("menuRadius");
    menu.menuRadius = radius;

    // Read after the radius, which bounds it. The icon distance below is worked out from this
    // clamped result, not from the stored number.
    menu.innerRadius = clampedInnerRadius(reader.valueOr("innerRadius", 76.0), radius);
    // With a radius of 150 and an inner radius of 76 the fallback is −21 / 74, about −0.28; a
    // negative distance puts the icons inside the inner edge. A ring without width gets 1, which
    // avoids a division by zero.
    if (auto distance = reader.optional<double>("iconDistance")) {
        menu.iconDistance = *distance;
    } else {
        // Puts icon centres 55 points from the centre, wherever that falls.
        menu.iconDistance = radius > menu.innerRadius ? (55 - menu.innerRadius) / (radius - menu.innerRadius) : 1;
    }
    menu.iconSize = reader.valueOr("iconSize", 42.0);
    menu.appearanceScale = AppearanceRanges::appearanceScale.clamped(reader.valueOr("appearanceScale", 1.0));
    menu.rotationDegrees = reader.valueOr("rotationDegrees", 0.0);
    menu.liquidGlass = reader.valueOr("liquidGlass", GlassSettings{});
    menu.animationDuration = reader.required<double>("animationDuration");

    menu.pawDecorationEnabled = reader.valueOr("pawDecorationEnabled", true);
    menu.pawSizeScale = AppearanceRanges::pawSizeScale.clamped(reader.valueOr("pawSizeScale", 0.8));
    menu.pawRadialInset = AppearanceRanges::pawRadialInset.clamped(reader.valueOr("pawRadialInset", 0.5));
    menu.centerCatScale = AppearanceRanges::centerCatScale.clamped(reader.valueOr("centerCatScale", 0.75));
    menu.centerAppIconScale = AppearanceRanges::centerAppIconScale.clamped(reader.valueOr("centerAppIconScale", 0.4));
    menu.shortcutDigitSizeScale = AppearanceRanges::shortcutDigitSizeScale.clamped(reader.valueOr("shortcutDigitSizeScale", 0.23));

    // An older single inset stands in for whichever side is missing.
    const auto corner = reader.optional<double>("shortcutDigitCornerInsetScale");
    // Before clamping, a file with only the single inset at 0.3 gives 0.3 on both sides; with none
    // of the three members, left gets 0.29 and right 0.35.
    menu.shortcutDigitInsetLeftScale =
        AppearanceRanges::shortcutDigitInset.clamped(
                reader.optional<double>("shortcutDigitInsetLeftScale").value_or(corner.value_or(0.29)));
    menu.shortcutDigitInsetRightScale =
        AppearanceRanges::shortcutDigitInset.clamped(
                reader.optional<double>("shortcutDigitInsetRightScale").value_or(corner.value_or(0.35)));

    menu.shortcutDigitOpacity = AppearanceRanges::shortcutDigitOpacity.clamped(reader.valueOr("shortcutDigitOpacity", 0.29));
    // The fallback is the member's own initial value, so the default colour is set in one place,
    // the struct.
    menu.shortcutDigitColorHex = reader.valueOr("shortcutDigitColorHex", menu.shortcutDigitColorHex);
    menu.globalSidebarIconColorHex = reader.optional<QString>("globalSidebarIconColorHex");

    // Must be read before the default entries are resolved below, since the kind decides whether
    // they are kept.
    menu.kind = reader.valueOr("kind", OrbikKind::standard);
    menu.runningAppsExcludedBundleIds = deduplicatedRunningAppsExcludedIds(
        reader.valueOr("runningAppsExcludedBundleIds", std::vector<QString>{}));
    menu.runningAppsMenuEnabled = reader.valueOr("runningAppsMenuEnabled", true);
    menu.trackpadFingerCount = reader.valueOr("trackpadFingerCount", std::int64_t{0});

    // A missing key leaves this empty, the same as a stored empty list; the kind then decides what
    // both become.
    std::vector<AppSubMenuEntry> defaults;
    if (const json::Json* entries = reader.find("appCommandsDefaultEntries"))
        defaults = json::ObjectReader::at("appCommandsDefaultEntries",
                                          [&] { return LossyAppSubMenuEntry::decodeList(*entries); });
    menu.appCommandsDefaultEntries = resolvedAppCommandsDefaultEntries(std::move(defaults), menu.kind);

    repairItemPositions(menu.items);
    return menu;
}

// The older single digit inset is not written, because fromJson has already turned it into the
// left and right values.
void Orbik::writeMembers(json::ObjectWriter& out) const {
    out.set("id", id)
        .set("name", name)
        .set("hotkey", hotkey)
        .set("items", items)
        .set("kind", kind)
        .set("runningAppsExcludedBundleIds", runningAppsExcludedBundleIds)
        .set("runningAppsMenuEnabled", runningAppsMenuEnabled)
        .set("trackpadFingerCount", trackpadFingerCount)
        .set("menuRadius", menuRadius)
        .set("innerRadius", innerRadius)
        .set("iconDistance", iconDistance)
        .set("iconSize", iconSize)
        .set("appearanceScale", appearanceScale)
        .set("rotationDegrees", rotationDegrees)
        .set("liquidGlass", liquidGlass)
        .set("animationDuration", animationDuration)
        .set("pawDecorationEnabled", pawDecorationEnabled)
        .set("pawSizeScale", pawSizeScale)
        .set("pawRadialInset", pawRadialInset)
        .set("centerCatScale", centerCatScale)
        .set("centerAppIconScale", centerAppIconScale)
        .set("appCommandsDefaultEntries", appCommandsDefaultEntries)
        .set("shortcutDigitSizeScale", shortcutDigitSizeScale)
        .set("shortcutDigitInsetLeftScale", shortcutDigitInsetLeftScale)
        .set("shortcutDigitInsetRightScale", shortcutDigitInsetRightScale)
        .set("shortcutDigitOpacity", shortcutDigitOpacity)
        .set("shortcutDigitColorHex", shortcutDigitColorHex)
        .setIfPresent("globalSidebarIconColorHex", globalSidebarIconColorHex);
}

json::Json Orbik::toJson() const { return json::encode(*this); }

// centerAppIconScale and globalSidebarIconColorHex keep this menu's values too. A new visual
// member is shared only once it is added to this list.
void Orbik::applySharedVisualSettings(const Orbik& other) {
    menuRadius = other.menuRadius;
    // The fields of the other menu are public and may hold a pair of radii that was never clamped,
    // so the pair is checked again here.
    innerRadius = clampedInnerRadius(other.innerRadius, other.menuRadius);
    iconDistance = other.iconDistance;
    iconSize = other.iconSize;
    appearanceScale = other.appearanceScale;
    liquidGlass = other.liquidGlass;
    animationDuration = other.animationDuration;
    pawDecorationEnabled = other.pawDecorationEnabled;
    pawSizeScale = other.pawSizeScale;
    pawRadialInset = other.pawRadialInset;
    centerCatScale = other.centerCatScale;
    shortcutDigitSizeScale = other.shortcutDigitSizeScale;
    shortcutDigitInsetLeftScale = other.shortcutDigitInsetLeftScale;
    shortcutDigitInsetRightScale = other.shortcutDigitInsetRightScale;
    shortcutDigitOpacity = other.shortcutDigitOpacity;
    shortcutDigitColorHex = other.shortcutDigitColorHex;
}

void Orbik::spreadSharedItemColourOverPalette() {
    if (items.size() < 2) return;
    // Colours are compared as text, so "#007aff" and "#007AFF" count as two colours and nothing
    // changes.
    const bool oneColour =
        std::all_of(items.begin(), items.end(), [&](const auto& i) { return i.color == items.front().color; });
    // The colour follows sectorIndex, not the place in the vector: items at 1 and 9 both get the
    // second palette colour.
    if (oneColour)
        for (auto& item : items) item.color = OrbikItem::sectorPaletteColor(item.sectorIndex);
}

std::optional<Orbik> Orbik::mainTemplateMenu(const std::vector<Orbik>& menus) {
    const Orbik* first = nullptr;
    for (const auto& menu : menus) {
        if (menu.kind != OrbikKind::standard) continue;
        // A later standard menu named "Main" wins over an earlier one with another name. The kind
        // is tested first, so a built-in menu of that name is passed over.
        if (menu.name.toLower() == QLatin1String("main")) return menu;
        if (!first) first = &menu;
    }
    if (first) return *first;
    return std::nullopt;
}

std::vector<QString> Orbik::deduplicatedRunningAppsExcludedIds(const std::vector<QString>& ids) {
    std::vector<QString> kept;
    std::set<QString> seen;
    // The lower-cased id serves only for the comparison; the kept id has its given spelling and
    // order. "Org.App" followed by "org.app" leaves "Org.App".
    for (const auto& id : ids)
        if (seen.insert(id.toLower()).second) kept.push_back(id);
    return kept;
}

double Orbik::snappedAestheticRotationDegrees(double raw, std::int64_t sectorCount) {
    // A rotation that is no number has no direction: it is shown unrotated,
    // and never stored.
    if (!std::isfinite(raw)) return 0;
    const double normalized = normalizedDegrees(raw);
    // Without sectors there is no step to snap to. OrbikAppearance::bounded passes 0 to get just
    // the normalized angle.
    if (sectorCount < 1) return normalized;
    // Half a sector: 8 sectors give a step of 22.5 degrees, so 50 is 2.22 steps, rounds to 2 and
    // becomes 45.
    const double step = 180.0 / static_cast<double>(sectorCount);
    // Rounding can land on −180, which lies outside the range: with one sector, −100 rounds to
    // −180 and is returned as 180.
    return normalizedDegrees(std::round(normalized / step) * step);
}

const std::array<QString, 36>& Orbik::quickSelectLabels() {
    static const std::array<QString, 36> labels{
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Q", "W", "E", "R", "T", "Y", "U", "I",
        "O", "P", "A", "S", "D", "F", "G", "H", "J", "K", "L", "Z", "X", "C", "V", "B", "N", "M",
    };
    return labels;
}

std::vector<std::optional<QString>> Orbik::resolvedShortcutLabels(const std::vector<OrbikItem>& items) {
    const auto& automatic = quickSelectLabels();
    std::vector<std::optional<QString>> labels(items.size());
    // Items past the thirty-sixth get no automatic label, but a custom one still applies to them.
    for (std::size_t i = 0; i < items.size() && i < automatic.size(); ++i) labels[i] = automatic[i];

    auto custom = [&](std::size_t i) -> const QString* {
        const auto& shortcut = items[i].customShortcut;
        return shortcut && !shortcut->isEmpty() ? &*shortcut : nullptr;
    };
    // All custom keys are gathered before any label is settled, since a later item's key can take
    // an earlier item's automatic label. Three items, the last with the custom key "0", end as
    // none, "1" and "0"; the first does not move on to another key.
    std::set<QString> taken;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const QString* c = custom(i)) taken.insert(c->toUpper());

    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const QString* c = custom(i)) {
            // Custom labels are not compared with each other: if two items both have "Q", both
            // show it and itemIndex finds the first.
            labels[i] = *c;
        } else if (labels[i] && taken.count(labels[i]->toUpper())) {
            labels[i].reset();
        }
    }
    return labels;
}

std::optional<std::size_t> Orbik::itemIndex(const QString& pressedKey,
                                            const std::vector<std::optional<QString>>& resolvedLabels) {
    const QString key = pressedKey.trimmed().toUpper();
    // Items without a label compare as empty text below, so an empty key would otherwise select
    // the first of them.
    if (key.isEmpty()) return std::nullopt;
    for (std::size_t i = 0; i < resolvedLabels.size(); ++i)
        if (resolvedLabels[i].value_or(QString()).toUpper() == key) return i;
    return std::nullopt;
}

}  // namespace quillet
