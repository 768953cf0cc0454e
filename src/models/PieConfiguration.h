#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <QString>
#include <QUuid>

#include "models/AppLanguage.h"
#include "models/AppSubMenu.h"
#include "models/Orbik.h"
#include "models/OrbikKind.h"
#include "models/ReferenceDate.h"
#include "models/json/JsonFwd.h"

namespace quillet {

// Everything config.json holds.
struct PieConfiguration {
    static constexpr std::int64_t currentSchemaVersion = 3;

    std::int64_t schemaVersion = currentSchemaVersion;
    std::vector<Orbik> menus;
    AppLanguage language = AppLanguage::english;
    bool hapticFeedbackEnabled = true;
    std::vector<AppSubMenu> appSubMenus;
    // Seconds since 1 January 2001; the time of the last save.
    double lastModified = ReferenceDate::distantPast;

    bool operator==(const PieConfiguration&) const = default;

    // A second reading of each menu object of an older file, which could bind
    // a standard menu to one application.
    struct LegacyAppBinding {
        std::optional<QString> boundAppBundleId;
        std::optional<OrbikKind> kind;

        static LegacyAppBinding fromJson(const json::Json& value);
    };

    // The single trackpad trigger older files kept beside the menus.
    struct LegacyTrackpadGesture {
        std::optional<std::int64_t> fingerCount;
        std::optional<QUuid> menuId;

        static LegacyTrackpadGesture fromJson(const json::Json& value);
        // Gives the count to the named menu (or the first standard one) when
        // no menu uses it yet and that menu has no tap of its own.
        void moveIntoMenu(std::vector<Orbik>& menus) const;
    };

    // Reads the current layout and every older one, then migrates.
    static PieConfiguration fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;

    // New values with new identifiers at every call.
    static PieConfiguration defaultConfig();
    static Orbik templateRunningAppsMenu();
    static Orbik templateAppCommandsMenu();

    // Exactly one menu of `kind` afterwards: the first is kept, or `menuTemplate`
    // is appended when there is none.
    void ensureSingleMenu(OrbikKind kind, const Orbik& menuTemplate);

    // Finger count → index of the menu its tap opens. A later menu wins a
    // shared count; a switched-off built-in menu takes no taps.
    std::map<std::int64_t, std::size_t> trackpadGestureTargets() const;
    // Gives the menu the count, taking it from any other menu; an unsupported
    // count removes the menu's tap.
    void assignTrackpadFingerCount(std::int64_t fingerCount, const QUuid& menuId);

    // One identifier given anew because an earlier menu, or an earlier item
    // of the same menu, already had it.
    struct RepeatedId {
        QUuid previous;
        QUuid given;
        QString menuName;
        // The item's title when an item's identifier was repeated.
        std::optional<QString> itemTitle;
        bool operator==(const RepeatedId&) const = default;
    };
    // Menus and items are found by their identifiers, so a file edited by
    // hand that repeats one would have an edit land on the wrong menu or
    // item. Every repeat after the first gets a new identifier; nothing else
    // changes. What was given anew, in order.
    std::vector<RepeatedId> makeIdsDistinct();

    // The command set of an application, matched without regard to case.
    std::optional<AppSubMenu> appSubMenu(const QString& bundleIdentifier) const;
    // The set for applications without one of their own.
    std::vector<AppSubMenuEntry> defaultAppCommands() const;
};

}  // namespace quillet
