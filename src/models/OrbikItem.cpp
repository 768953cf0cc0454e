/*
 * Holds the rules for a single pie item: its default colours and symbols, its order in the ring,
 * which text counts as a quick-select key, and its JSON form. Loading starts from a fresh item and
 * keeps its defaults where members are missing, and it passes the stored shortcut through
 * normalizedCustomShortcut.
 */
#include "models/OrbikItem.h"

#include <algorithm>

#include <QList>

#include "models/json/Json.h"

namespace quillet {

const std::array<QString, 8>& OrbikItem::sectorPalette() {
    static const std::array<QString, 8> palette{
        QStringLiteral("#007AFF"), QStringLiteral("#28CD41"), QStringLiteral("#5AC8FA"), QStringLiteral("#8E8E93"),
        QStringLiteral("#FF2D55"), QStringLiteral("#FFCC00"), QStringLiteral("#AF52DE"), QStringLiteral("#FF9500"),
    };
    return palette;
}

const QString& OrbikItem::sectorPaletteColor(std::int64_t position) {
    const auto count = static_cast<std::int64_t>(sectorPalette().size());
    // The remainder of a negative number is negative in C++, so the count is added before a second
    // remainder is taken: −1 becomes 7, the last colour, and 10 becomes 2.
    return sectorPalette()[static_cast<std::size_t>(((position % count) + count) % count)];
}

std::vector<OrbikItem> OrbikItem::sortedBySector(std::vector<OrbikItem> items) {
    // The sort must be stable: a plain one could reorder items with equal indices and so move them
    // to other sectors.
    std::stable_sort(items.begin(), items.end(),
                     [](const OrbikItem& a, const OrbikItem& b) { return a.sectorIndex < b.sectorIndex; });
    return items;
}

std::optional<QString> OrbikItem::normalizedCustomShortcut(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // Counts code points, so a character that takes two UTF-16 units is still one here. " q " is
    // trimmed to one and goes on; "F1" and blank text stop here.
    const auto scalars = text->trimmed().toUcs4();
    if (scalars.size() != 1) return std::nullopt;
    const auto upper = QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()), 1).toUpper().toUcs4();
    // Some letters upper-case to several ("ß" → "SS"); those are no key.
    if (upper.size() != 1) return std::nullopt;
    const char32_t c = upper.front();
    // Tested after upper-casing, so "é" arrives as "É" and is refused. The limit also means the
    // cast to char16_t below loses nothing.
    if (c > 0x7F) return std::nullopt;
    const bool letter = c >= U'A' && c <= U'Z';
    const bool digit = c >= U'0' && c <= U'9';
    if (!letter && !digit) return std::nullopt;
    return QString(QChar(static_cast<char16_t>(c)));
}

const std::array<QString, 49>& OrbikItem::unassignedSymbolPool() {
    static const std::array<QString, 49> pool{
        "star.fill",        "heart.fill",          "bolt.fill",          "leaf.fill",         "flame.fill",
        "drop.fill",        "moon.fill",           "sun.max.fill",       "cloud.fill",        "snowflake",
        "sparkles",         "wand.and.stars",      "paintbrush.fill",    "paintpalette.fill", "pencil",
        "bookmark.fill",    "tag.fill",            "flag.fill",          "bell.fill",         "gift.fill",
        "crown.fill",       "puzzlepiece.fill",    "gamecontroller.fill", "headphones",       "music.note",
        "camera.fill",      "paperplane.fill",     "tortoise.fill",      "hare.fill",         "ant.fill",
        "ladybug.fill",     "globe",               "lightbulb.fill",     "cube.fill",         "atom",
        "book.fill",        "graduationcap.fill",  "cup.and.saucer.fill", "airplane",         "car.fill",
        "bicycle",          "house.fill",          "mountain.2.fill",    "binoculars.fill",   "theatermasks.fill",
        "die.face.5.fill",  "guitars.fill",        "film.fill",          "tram.fill",
    };
    return pool;
}

QString OrbikItem::randomUnassignedSymbol(const QSet<QString>& avoiding, QRandomGenerator& generator) {
    std::vector<QString> candidates;
    for (const auto& symbol : unassignedSymbolPool())
        if (!avoiding.contains(symbol)) candidates.push_back(symbol);
    // With every symbol avoided the whole pool is used again, which also keeps the draw below from
    // indexing an empty list.
    if (candidates.empty()) candidates.assign(unassignedSymbolPool().begin(), unassignedSymbolPool().end());
    // The upper limit of bounded is exclusive, so the index is at most the size minus one.
    return candidates[generator.bounded(static_cast<quint32>(candidates.size()))];
}

OrbikItem OrbikItem::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    OrbikItem item;
    // Without a stored id the item keeps the random one it was created with, so loading the same
    // text twice gives different ids.
    if (auto id = reader.optional<QUuid>("id")) item.id = *id;
    item.title = reader.valueOr("title", item.title);
    item.icon = reader.valueOr("icon", item.icon);
    item.action = reader.valueOr("action", item.action);
    item.color = reader.valueOr("color", item.color);
    item.iconColor = reader.optional<QString>("iconColor");
    item.sectorIndex = reader.valueOr("sectorIndex", item.sectorIndex);
    // A stored "q" loads as "Q", and "F1" loads as no shortcut.
    item.customShortcut = normalizedCustomShortcut(reader.optional<QString>("customShortcut"));
    return item;
}

void OrbikItem::writeMembers(json::ObjectWriter& out) const {
    out.set("id", id)
        .set("title", title)
        .set("icon", icon)
        .set("action", action)
        .set("color", color)
        .setIfPresent("iconColor", iconColor)
        .set("sectorIndex", sectorIndex)
        .setIfPresent("customShortcut", customShortcut);
}

json::Json OrbikItem::toJson() const { return json::encode(*this); }

}  // namespace quillet
