#include "services/catalogs/SFSymbolCatalog.h"

#include <algorithm>
#include <map>

#include <QDir>
#include <QFile>

#include "services/catalogs/PropertyList.h"

namespace quillet::SFSymbolCatalog {
namespace {

const QString allKey = QStringLiteral("all");
const QString defaultCategoryIcon = QStringLiteral("square.grid.2x2");

std::optional<QVariant> readList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return PropertyList::parse(file.readAll());
}

// symbol name → the keys of its categories; none unless every value is a
// list of texts.
std::optional<std::vector<std::pair<QString, QStringList>>> symbolKeys(const QVariant& list) {
    if (list.typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap map = list.toMap();
    std::vector<std::pair<QString, QStringList>> result;
    result.reserve(size_t(map.size()));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QVariantList) return std::nullopt;
        QStringList keys;
        for (const QVariant& key : it.value().toList()) {
            if (key.typeId() != QMetaType::QString) return std::nullopt;
            keys << key.toString();
        }
        result.emplace_back(it.key(), std::move(keys));
    }
    return result;
}

std::optional<std::vector<QVariantMap>> categoryEntries(const QVariant& list) {
    if (list.typeId() != QMetaType::QVariantList) return std::nullopt;
    std::vector<QVariantMap> result;
    for (const QVariant& entry : list.toList()) {
        if (entry.typeId() != QMetaType::QVariantMap) return std::nullopt;
        result.push_back(entry.toMap());
    }
    return result;
}


std::optional<std::vector<SFSymbolCategory>> loadCategories(const QString& folder) {
    const QDir dir(folder);
    const auto symbolList = readList(dir.filePath(QStringLiteral("symbol_categories.plist")));
    if (!symbolList) return std::nullopt;
    const auto symbols = symbolKeys(*symbolList);
    if (!symbols) return std::nullopt;
    const auto categoryList = readList(dir.filePath(QStringLiteral("categories.plist")));
    if (!categoryList) return std::nullopt;
    const auto entries = categoryEntries(*categoryList);
    if (!entries) return std::nullopt;

    std::map<QString, QStringList> byKey;
    for (const auto& [symbol, keys] : *symbols) {
        for (const QString& key : keys) {
            if (key != allKey) byKey[key] << symbol;
        }
    }
    for (auto& [key, list] : byKey) std::sort(list.begin(), list.end());

    std::vector<SFSymbolCategory> categories;
    for (const QVariantMap& entry : *entries) {
        const QVariant key = entry.value(QStringLiteral("key"));
        if (key.typeId() != QMetaType::QString || key.toString() == allKey) continue;
        const auto found = byKey.find(key.toString());
        if (found == byKey.end() || found->second.isEmpty()) continue;
        const QVariant icon = entry.value(QStringLiteral("icon"));
        categories.push_back(SFSymbolCategory{key.toString(), displayName(key.toString()),
                                              icon.typeId() == QMetaType::QString ? icon.toString() : defaultCategoryIcon,
                                              found->second});
    }
    if (categories.empty()) return std::nullopt;
    return categories;
}

const std::vector<SFSymbolCategory>& fallbackCategories() {
    static const std::vector<SFSymbolCategory> fallback{
            {"general", "General", "star.fill",
             {"star.fill", "heart.fill", "bookmark.fill", "flag.fill", "bell.fill", "tag.fill", "pin.fill", "mappin",
              "eye.fill", "hand.thumbsup.fill", "rosette", "sparkles"}},
            {"applications", "Applications", "app.badge",
             {"safari", "terminal", "folder.fill", "doc.fill", "envelope.fill", "message.fill", "phone.fill",
              "video.fill", "camera.fill", "music.note", "gamecontroller.fill", "book.fill"}},
            {"media", "Media", "playpause",
             {"play.fill", "pause.fill", "stop.fill", "forward.fill", "backward.fill", "speaker.wave.2.fill",
              "mic.fill", "photo.fill"}},
    };
    return fallback;
}

}  // namespace

QString systemListsFolder() {
    return QStringLiteral("/System/Library/CoreServices/CoreGlyphs.bundle/Contents/Resources");
}

QString displayName(const QString& key) {
    static const std::map<QString, QString> fixed{
            {"whatsnew", "What's New"},
            {"objectsandtools", "Objects & Tools"},
            {"cameraandphotos", "Camera & Photos"},
            {"privacyandsecurity", "Privacy & Security"},
            {"textformatting", "Text Formatting"},
    };
    if (const auto it = fixed.find(key); it != fixed.end()) return it->second;
    // "and" is replaced wherever it stands, inside words too, and only the
    // first letter of each piece is raised: "keyboardandmouse" reads
    // "Keyboard & mouse".
    QStringList pieces = QString(key).replace(QStringLiteral("and"), QStringLiteral(" & "))
                                 .split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString& piece : pieces) piece[0] = piece[0].toUpper();
    return pieces.join(QLatin1Char(' '));
}

std::vector<SFSymbolCategory> categoriesFrom(const QString& folder) {
    return loadCategories(folder).value_or(fallbackCategories());
}

const std::vector<SFSymbolCategory>& categories() {
    static const std::vector<SFSymbolCategory> loaded = categoriesFrom(systemListsFolder());
    return loaded;
}

}  // namespace quillet::SFSymbolCatalog
