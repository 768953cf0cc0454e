/*
 * Turns stored JSON into a configuration, writes it back, builds the default one and edits its
 * menus. fromJson picks a layout by whether the "menus" key is present, repairs what older files
 * held differently and calls PieConfigurationMigrator last, because that step overwrites the
 * schema version the earlier repairs test. The other methods work on the menus vector in memory:
 * they keep one menu of a kind, hand out tap finger counts, replace repeated identifiers and look
 * up command sets. Searches by kind, identifier or application stop at the first match, so order
 * matters.
 */
#include "models/PieConfiguration.h"

#include <algorithm>
#include <unordered_set>

#include <QHashFunctions>

#include "models/PieConfigurationMigrator.h"
#include "models/TrackpadGesture.h"
#include "models/json/Json.h"

namespace quillet {

namespace {

// The look every built-in menu and the default "Main" menu start with.
Orbik baseMenu(QString name, HotkeyConfig hotkey, OrbikKind kind) {
    Orbik menu;
    menu.name = std::move(name);
    menu.hotkey = hotkey;
    menu.kind = kind;
    return menu;
}

Orbik defaultMainMenu() {
    Orbik menu = baseMenu(QStringLiteral("Main"), {49, 0x1800}, OrbikKind::standard);
    menu.globalSidebarIconColorHex = QStringLiteral("#007AFF");
    struct Launcher {
        const char* title;
        const char* icon;
        const char* bundleIdentifier;
    };
    const Launcher launchers[] = {
        {"Safari", "safari", "com.apple.Safari"},
        {"Terminal", "terminal", "com.apple.Terminal"},
        {"Finder", "folder.fill", "com.apple.finder"},
        {"Settings", "gearshape.fill", "com.apple.systempreferences"},
        {"Music", "music.note", "com.apple.Music"},
        {"Notes", "note.text", "com.apple.Notes"},
    };
    std::int64_t index = 0;
    for (const auto& launcher : launchers) {
        OrbikItem item;
        item.title = QString::fromLatin1(launcher.title);
        item.icon = QString::fromLatin1(launcher.icon);
        item.action = MenuAction::launchApp(QString::fromLatin1(launcher.bundleIdentifier));
        // Colour and sector both use the index before the next line raises it: Safari gets 0 and
        // 0, Notes 5 and 5.
        item.color = OrbikItem::sectorPaletteColor(index);
        item.sectorIndex = index++;
        menu.items.push_back(std::move(item));
    }
    return menu;
}

// The layout before several menus existed: one menu at the top level.
std::vector<Orbik> decodeSingleMenuLayout(const json::ObjectReader& reader) {
    Orbik menu = baseMenu(QStringLiteral("Main"), reader.required<HotkeyConfig>("hotkey"), OrbikKind::standard);
    menu.items = reader.required<std::vector<OrbikItem>>("items");
    menu.menuRadius = reader.required<double>("menuRadius");
    // Keeps the inner radius 22 below the menu radius, within 12 to 76: a menuRadius of 80 gives
    // 58, 120 gives 98 and is cut to 76, 30 gives 8 and is raised to 12.
    menu.innerRadius = std::min(76.0, std::max(12.0, menu.menuRadius - 22));
    menu.animationDuration = reader.required<double>("animationDuration");
    (void)reader.optional<QString>("menuBehavior");
    return {std::move(menu)};
}

// Decodes the same array twice, as menus and as bindings, so entry i of one describes entry i of
// the other; the filter below relies on that pairing.
std::vector<Orbik> decodeMenus(const json::ObjectReader& reader) {
    auto menus = reader.required<std::vector<Orbik>>("menus");
    const auto bindings =
        json::ObjectReader::at("menus", [&] { return json::decode<std::vector<PieConfiguration::LegacyAppBinding>>(
                                                  reader.object()["menus"]); });
    // A standard menu bound to one application belongs to a retired feature.
    std::vector<Orbik> kept;
    kept.reserve(menus.size());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const auto& binding = bindings[i];
        // A missing kind counts as standard, so a bound menu without one is dropped too, while a
        // bound menu of another kind stays.
        const bool boundStandard =
            binding.boundAppBundleId && binding.kind.value_or(OrbikKind::standard) == OrbikKind::standard;
        if (!boundStandard) kept.push_back(std::move(menus[i]));
    }
    return kept;
}

}  // namespace

PieConfiguration::LegacyAppBinding PieConfiguration::LegacyAppBinding::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    return {reader.optional<QString>("boundAppBundleId"), reader.optional<OrbikKind>("kind")};
}

PieConfiguration::LegacyTrackpadGesture PieConfiguration::LegacyTrackpadGesture::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    return {reader.optional<std::int64_t>("fingerCount"), reader.optional<QUuid>("menuId")};
}

void PieConfiguration::LegacyTrackpadGesture::moveIntoMenu(std::vector<Orbik>& menus) const {
    if (!fingerCount || !TrackpadGesture::isSupported(*fingerCount) || menus.empty()) return;
    // A count already set on a menu takes precedence over the old trigger, so this move never
    // makes two menus share one.
    if (std::any_of(menus.begin(), menus.end(), [&](const Orbik& m) { return m.trackpadFingerCount == *fingerCount; }))
        return;
    auto target = std::find_if(menus.begin(), menus.end(), [&](const Orbik& m) {
        return menuId && m.id == *menuId && m.kind != OrbikKind::appCommands;
    });
    // Reached when no menu is named, or the named one is gone or holds app commands.
    if (target == menus.end())
        target = std::find_if(menus.begin(), menus.end(), [](const Orbik& m) { return m.kind == OrbikKind::standard; });
    // Zero means no tap. If the named menu has a count of its own, the trigger is dropped; the
    // first standard menu is not tried in its place.
    if (target == menus.end() || target->trackpadFingerCount != 0) return;
    target->trackpadFingerCount = *fingerCount;
}

PieConfiguration PieConfiguration::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    PieConfiguration configuration;
    // A file without a version counts as 0 and so gets every version-bound step of the migrator.
    configuration.schemaVersion = reader.valueOr("schemaVersion", std::int64_t{0});
    // A "menus" key, even a null one, means the current layout.
    if (value.contains("menus")) {
        configuration.menus = decodeMenus(reader);
        // Needs the version as read from the file: migrate() below sets it to the current one,
        // after which this test could not hold.
        if (configuration.schemaVersion < currentSchemaVersion)
            for (Orbik& menu : configuration.menus) menu.spreadSharedItemColourOverPalette();
        configuration.language = reader.valueOr("language", configuration.language);
        configuration.hapticFeedbackEnabled = reader.valueOr("hapticFeedbackEnabled", true);
        configuration.appSubMenus = reader.valueOr("appSubMenus", std::vector<AppSubMenu>{});
        configuration.lastModified = reader.valueOr("lastModified", ReferenceDate::distantPast);
        // Runs after decodeMenus has dropped the bound menus, so the count cannot go to one of
        // those. A decoding error leaves the menus as they were, since moveIntoMenu starts only
        // once the trigger has been read.
        try {
            // An unreadable trigger of an older version is not worth losing the file over.
            if (auto gesture = reader.optional<LegacyTrackpadGesture>("trackpadGesture"))
                gesture->moveIntoMenu(configuration.menus);
        } catch (const json::DecodeError&) {
        }
    } else {
        // Only the menu and the version come from such a file; language, haptic feedback, command
        // sets and save time keep their declared defaults.
        configuration.menus = decodeSingleMenuLayout(reader);
    }
    PieConfigurationMigrator::migrate(configuration);
    return configuration;
}

// Writes the current layout only. The old "trackpadGesture" key is not among the members, so after
// a save the count lives in its menu alone.
void PieConfiguration::writeMembers(json::ObjectWriter& out) const {
    out.set("schemaVersion", schemaVersion)
        .set("menus", menus)
        .set("language", language)
        .set("hapticFeedbackEnabled", hapticFeedbackEnabled)
        .set("appSubMenus", appSubMenus)
        .set("lastModified", lastModified);
}

json::Json PieConfiguration::toJson() const { return json::encode(*this); }

PieConfiguration PieConfiguration::defaultConfig() {
    PieConfiguration configuration;
    configuration.menus = {defaultMainMenu(), templateRunningAppsMenu(), templateAppCommandsMenu()};
    configuration.lastModified = ReferenceDate::now();
    return configuration;
}

Orbik PieConfiguration::templateRunningAppsMenu() {
    return baseMenu(QStringLiteral("Active apps"), {48, 0x100}, OrbikKind::runningApps);
}

Orbik PieConfiguration::templateAppCommandsMenu() {
    Orbik menu = baseMenu(QStringLiteral("App commands"), {-1, 0}, OrbikKind::appCommands);
    // Puts the eight automatic commands on the compass points.
    menu.rotationDegrees = -22.5;
    menu.pawDecorationEnabled = false;
    menu.appCommandsDefaultEntries = AppSubMenuEntry::automaticBuiltIns();
    return menu;
}

void PieConfiguration::ensureSingleMenu(OrbikKind kind, const Orbik& menuTemplate) {
    auto first = std::find_if(menus.begin(), menus.end(), [&](const Orbik& m) { return m.kind == kind; });
    if (first == menus.end()) {
        menus.push_back(menuTemplate);
        return;
    }
    // Starts one past the first match, so that menu survives with its settings, and the menus that
    // remain keep their order.
    menus.erase(std::remove_if(std::next(first), menus.end(), [&](const Orbik& m) { return m.kind == kind; }),
                menus.end());
}

// The values are positions in menus, so the map holds only until a menu is added, removed or
// moved.
std::map<std::int64_t, std::size_t> PieConfiguration::trackpadGestureTargets() const {
    std::map<std::int64_t, std::size_t> targets;
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (TrackpadGesture::isSupported(menus[i].trackpadFingerCount)) targets[menus[i].trackpadFingerCount] = i;
    std::erase_if(targets, [&](const auto& entry) {
        const Orbik& menu = menus[entry.second];
        return menu.kind != OrbikKind::standard && !menu.runningAppsMenuEnabled;
    });
    return targets;
}

void PieConfiguration::assignTrackpadFingerCount(std::int64_t fingerCount, const QUuid& menuId) {
    auto target = std::find_if(menus.begin(), menus.end(), [&](const Orbik& m) { return m.id == menuId; });
    if (target == menus.end()) return;
    if (!TrackpadGesture::isSupported(fingerCount)) {
        target->trackpadFingerCount = 0;
        return;
    }
    // Clears the count elsewhere so that one menu at most holds it. With A on 3 and B on 4, giving
    // 3 to B leaves A on 0, B on 3 and 4 unused. The target is told apart by address, which works
    // even when identifiers repeat.
    for (auto& menu : menus)
        if (&menu != &*target && menu.trackpadFingerCount == fingerCount) menu.trackpadFingerCount = 0;
    target->trackpadFingerCount = fingerCount;
}

namespace {

// Walks `records` in order; each one whose identifier an earlier one has gets
// a fresh identifier that no record has, which `onRepeat` is told of.
// Hashed over all sixteen bytes: Qt's own hash of a UUID folds them so that
// identifiers numbered in order, as a generated file may hold, all collide.
struct UuidHash {
    std::size_t operator()(const QUuid& id) const noexcept { return qHashBits(&id, sizeof id); }
};
using UuidSet = std::unordered_set<QUuid, UuidHash>;

template <typename Record, typename OnRepeat>
void giveRepeatsFreshIds(std::vector<Record>& records, OnRepeat onRepeat) {
    if (records.size() < 2) return;
    UuidSet taken;
    taken.reserve(records.size());
    // All identifiers are collected before one is replaced, so a fresh one is also checked against
    // records further on.
    for (const Record& record : records) taken.insert(record.id);
    // Equal sizes mean no repeats. A, B, A gives 2 against 3 and goes on, and only the last A is
    // replaced.
    if (taken.size() == records.size()) return;
    UuidSet seen;
    for (Record& record : records) {
        if (seen.contains(record.id)) {
            QUuid fresh = QUuid::createUuid();
            while (taken.contains(fresh)) fresh = QUuid::createUuid();
            taken.insert(fresh);
            // Called before the assignment below, so the callback can still read the old
            // identifier from the record.
            onRepeat(record, fresh);
            record.id = fresh;
        }
        seen.insert(record.id);
    }
}

}  // namespace

// Menus come first, then the items of each menu in turn. Items are compared within their own menu
// only; an identifier shared by items of two menus stays.
std::vector<PieConfiguration::RepeatedId> PieConfiguration::makeIdsDistinct() {
    std::vector<RepeatedId> repeats;
    giveRepeatsFreshIds(menus, [&](const Orbik& menu, const QUuid& fresh) {
        repeats.push_back({menu.id, fresh, menu.name, std::nullopt});
    });
    for (Orbik& menu : menus)
        giveRepeatsFreshIds(menu.items, [&](const OrbikItem& item, const QUuid& fresh) {
            repeats.push_back({item.id, fresh, menu.name, item.title});
        });
    return repeats;
}

std::optional<AppSubMenu> PieConfiguration::appSubMenu(const QString& bundleIdentifier) const {
    for (const auto& set : appSubMenus)
        if (set.isFor(bundleIdentifier)) return set;
    return std::nullopt;
}

// The first app-commands menu decides, even if its list is empty; the automatic set is used only
// when there is no such menu.
std::vector<AppSubMenuEntry> PieConfiguration::defaultAppCommands() const {
    for (const auto& menu : menus)
        if (menu.kind == OrbikKind::appCommands) return menu.appCommandsDefaultEntries;
    return AppSubMenuEntry::automaticBuiltIns();
}

}  // namespace quillet
