#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QUuid>

#include "models/AppSubMenuEntry.h"
#include "models/HotkeyConfig.h"
#include "models/GlassSettings.h"
#include "models/OrbikItem.h"
#include "models/OrbikKind.h"
#include "models/json/JsonFwd.h"

namespace quillet {

// One configured pie menu: identity, trigger, items, kind, the switches of the
// built-in menus and the appearance of its ring. Radii and sizes are in points
// before appearanceScale is applied.
struct Orbik {
    QUuid id = QUuid::createUuid();
    QString name;
    HotkeyConfig hotkey;
    std::vector<OrbikItem> items;
    OrbikKind kind = OrbikKind::standard;
    std::vector<QString> runningAppsExcludedBundleIds;
    // Switches a built-in menu off; a standard menu ignores it.
    bool runningAppsMenuEnabled = true;
    // 0 = no trackpad tap; 3, 4 and 5 are the counts in use.
    std::int64_t trackpadFingerCount = 0;
    double menuRadius = 150;
    double innerRadius = 76;
    // Where icon centres sit between the inner (0) and the outer (1) edge.
    double iconDistance = 0.5;
    double iconSize = 42;
    double appearanceScale = 1;
    double rotationDegrees = 0;
    GlassSettings liquidGlass;
    // Kept and written back; the pie's animations have their own timings.
    double animationDuration = 0.2;
    bool pawDecorationEnabled = true;
    double pawSizeScale = 0.8;
    double pawRadialInset = 0.5;
    double centerCatScale = 0.75;
    double centerAppIconScale = 0.4;
    // The app-commands menu's own command set; empty for every other kind.
    std::vector<AppSubMenuEntry> appCommandsDefaultEntries;
    double shortcutDigitSizeScale = 0.23;
    double shortcutDigitInsetLeftScale = 0.29;
    double shortcutDigitInsetRightScale = 0.35;
    double shortcutDigitOpacity = 0.29;
    QString shortcutDigitColorHex = QStringLiteral("#FFFFFF");
    std::optional<QString> globalSidebarIconColorHex;

    bool operator==(const Orbik&) const = default;

    static Orbik fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;

    // Copies the other menu's look (ring, glass, paw, labels) but not what
    // belongs to this menu: its rotation, which depends on its own sector
    // count, nor its identity, trigger, items and built-in settings.
    void applySharedVisualSettings(const Orbik& other);

    // Gives items that all share one colour the palette's colours by their
    // positions. Files of older versions wrote every item in one colour; in
    // a current file one colour throughout is the user's choice.
    void spreadSharedItemColourOverPalette();

    // The menu whose style a new menu copies: the standard menu named "main"
    // (any case), else the first standard menu.
    static std::optional<Orbik> mainTemplateMenu(const std::vector<Orbik>& menus);

    // Keeps the first of entries that differ only in case.
    static std::vector<QString> deduplicatedRunningAppsExcludedIds(const std::vector<QString>& ids);

    // The rotation in (−180, 180] snapped to the nearest half sector; 0 for
    // a rotation that is not finite.
    static double snappedAestheticRotationDegrees(double raw, std::int64_t sectorCount);

    // Quick-select keys: digits first, then the keyboard's letter rows.
    static const std::array<QString, 36>& quickSelectLabels();
    // One label per item, in the order given: automatic by position, custom
    // shortcuts override, and an automatic label that some custom shortcut
    // uses disappears.
    static std::vector<std::optional<QString>> resolvedShortcutLabels(const std::vector<OrbikItem>& items);
    // The first position whose label is the pressed key, ignoring case.
    static std::optional<std::size_t> itemIndex(const QString& pressedKey,
                                                const std::vector<std::optional<QString>>& resolvedLabels);
};

}  // namespace quillet
