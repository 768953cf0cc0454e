#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QUuid>

#include "models/MenuAction.h"
#include "models/json/JsonFwd.h"

namespace quillet {

// One sector's item of a standard menu.
struct OrbikItem {
    QUuid id = QUuid::createUuid();
    QString title;
    // An icon string: "app:…", "file:…", "text:…", a symbol name or an emoji.
    QString icon;
    MenuAction action;
    // Hex colour strings; never validated, whatever text is stored stays.
    QString color = QStringLiteral("#007AFF");
    std::optional<QString> iconColor;
    std::int64_t sectorIndex = 0;
    // One of "A"…"Z" or "0"…"9" once cleaned by normalizedCustomShortcut.
    std::optional<QString> customShortcut;

    bool operator==(const OrbikItem&) const = default;

    // The eight default sector colours; the first is an item's default colour.
    static const std::array<QString, 8>& sectorPalette();
    // The palette entry for a position, wrapping every eight (negative
    // positions wrap too, so any stored index has a colour).
    static const QString& sectorPaletteColor(std::int64_t position);

    // The order the ring shows items in: by sectorIndex, and items that share
    // one keep their given order. Position i of the result is sector i; the
    // sectorIndex values themselves are never positions.
    static std::vector<OrbikItem> sortedBySector(std::vector<OrbikItem> items);

    // A quick-select key as typed: one ASCII letter (upper-cased) or digit,
    // else no value.
    static std::optional<QString> normalizedCustomShortcut(const std::optional<QString>& text);

    // Symbols a new unassigned item shows, so that empty sectors differ.
    static const std::array<QString, 49>& unassignedSymbolPool();
    // A pool symbol not in `avoiding`, drawn uniformly with `generator`; any
    // pool symbol once all of them are taken.
    static QString randomUnassignedSymbol(const QSet<QString>& avoiding, QRandomGenerator& generator);

    static OrbikItem fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;
};

}  // namespace quillet
