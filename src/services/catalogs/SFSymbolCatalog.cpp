/*
 * Builds symbol categories along two separate paths that end in the same small built-in list when
 * they fail. categories() parses the JSON catalog in the program's resources once and keeps the
 * result for the life of the process. categoriesFrom() reads two property lists from a folder at
 * each call and joins them on the category key. Names come from the interface tables on the JSON
 * path, with displayName() for keys those lack, and from displayName() alone on the folder path.
 */
#include "services/catalogs/SFSymbolCatalog.h"

#include <algorithm>
#include <map>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "logging/PieLog.h"
#include "services/catalogs/PropertyList.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet::SFSymbolCatalog {
namespace {

// Left out on both sides of the join in loadCategories: no symbols are collected under it and no
// category is made for it.
const QString allKey = QStringLiteral("all");
// Stands in when a category's entry has no icon or one that is not a text.
const QString defaultCategoryIcon = QStringLiteral("square.grid.2x2");

// A file that cannot be opened and one that does not parse both give none; the caller treats them
// alike.
std::optional<QVariant> readList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return PropertyList::parse(file.readAll());
}

// symbol name → the keys of its categories; none unless every value is a
// list of texts.
std::optional<std::vector<std::pair<QString, QStringList>>> symbolKeys(const QVariant& list) {
    // The type is tested first because toMap() gives an empty map for an array or a text, which
    // would pass for a list without symbols.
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

// One entry that is not a dictionary refuses the whole list. Missing fields within a dictionary
// pass here and are dealt with entry by entry in loadCategories.
std::optional<std::vector<QVariantMap>> categoryEntries(const QVariant& list) {
    if (list.typeId() != QMetaType::QVariantList) return std::nullopt;
    std::vector<QVariantMap> result;
    for (const QVariant& entry : list.toList()) {
        if (entry.typeId() != QMetaType::QVariantMap) return std::nullopt;
        result.push_back(entry.toMap());
    }
    return result;
}


// Each none returned here makes categoriesFrom() use the built-in list, so a folder is taken with
// both of its lists or not at all.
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

    // Turns symbol → keys round into key → symbols. A symbol listed under "shapes", "media" and
    // "all" is added to the first two lists only.
    std::map<QString, QStringList> byKey;
    for (const auto& [symbol, keys] : *symbols) {
        for (const QString& key : keys) {
            if (key != allKey) byKey[key] << symbol;
        }
    }
    // QString's operator< compares code units, so upper case sorts before lower and "10.circle"
    // before "2.circle".
    for (auto& [key, list] : byKey) std::sort(list.begin(), list.end());

    std::vector<SFSymbolCategory> categories;
    // The result follows the order of categories.plist, not the alphabetical order of `byKey`.
    for (const QVariantMap& entry : *entries) {
        const QVariant key = entry.value(QStringLiteral("key"));
        if (key.typeId() != QMetaType::QString || key.toString() == allKey) continue;
        const auto found = byKey.find(key.toString());
        // A category to which no symbol was assigned is dropped, so each one returned has
        // something to show.
        if (found == byKey.end() || found->second.isEmpty()) continue;
        const QVariant icon = entry.value(QStringLiteral("icon"));
        categories.push_back(SFSymbolCategory{key.toString(), displayName(key.toString()),
                                              icon.typeId() == QMetaType::QString ? icon.toString() : defaultCategoryIcon,
                                              found->second});
    }
    if (categories.empty()) return std::nullopt;
    return categories;
}

// Built at the first call and returned by reference; callers that hand it on by value make a copy.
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

// The catalog's categories whose names the interface tables hold.
std::optional<L10nKey> nameKey(const QString& key) {
    static const std::map<QString, L10nKey> keys{
            {"general", L10nKey::categoryGeneral}, {"applications", L10nKey::categoryApplications},
            {"media", L10nKey::categoryMedia},     {"tools", L10nKey::categoryTools},
            {"system", L10nKey::categorySystem},   {"arrows", L10nKey::categoryArrows},
            {"shapes", L10nKey::categoryShapes},
    };
    const auto it = keys.find(key);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

// Keys without an entry in nameKey() get their English displayName() whatever the language.
QString nameOf(const QString& key, AppLanguage language) {
    if (const auto text = nameKey(key)) return LocalizationStore::text(*text, language);
    return displayName(key);
}

// Only ever clears `wellFormed`, so the caller sets it beforehand and can combine several checks
// in it. A value that is no array gives an empty list, and the flag is what tells it from an array
// that is really empty.
QStringList textsOf(const QJsonValue& value, bool& wellFormed) {
    QStringList texts;
    if (!value.isArray()) wellFormed = false;
    for (const QJsonValue& text : value.toArray()) {
        if (!text.isString()) wellFormed = false;
        texts << text.toString();
    }
    return texts;
}

}  // namespace

// Gives empty bytes when the resource cannot be opened. These are no JSON array, so
// categoriesFromCatalog() answers none and the fallback applies.
QByteArray shippedCatalog() {
    QFile file(QStringLiteral(":/quillet/symbol-catalog.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

std::optional<std::vector<SFSymbolCategory>> categoriesFromCatalog(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray()) return std::nullopt;
    std::vector<SFSymbolCategory> categories;
    for (const QJsonValue& entry : document.array()) {
        const QJsonObject category = entry.toObject();
        const QJsonValue key = category.value(QStringLiteral("key"));
        const QJsonValue icon = category.value(QStringLiteral("icon"));
        bool wellFormed = entry.isObject() && key.isString() && icon.isString();
        const QStringList symbols = textsOf(category.value(QStringLiteral("symbols")), wellFormed);
        // Tested before the empty list below: a malformed category refuses the whole catalog,
        // whereas a well-formed one without symbols is merely left out.
        if (!wellFormed) return std::nullopt;
        if (symbols.isEmpty()) continue;
        categories.push_back({key.toString(), nameOf(key.toString(), AppLanguage::english), icon.toString(), symbols});
    }
    if (categories.empty()) return std::nullopt;
    return categories;
}

QString systemListsFolder() {
    return QStringLiteral("/System/Library/CoreServices/CoreGlyphs.bundle/Contents/Resources");
}

QString displayName(const QString& key) {
    // Names the general rule would not produce: it would turn "objectsandtools" into "Objects &
    // tools" and "whatsnew" into "Whatsnew".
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
    // SkipEmptyParts guarantees that each piece has a first character, so piece[0] is valid even
    // for "a__b", which reads "A B". An empty key gives an empty name.
    for (QString& piece : pieces) piece[0] = piece[0].toUpper();
    return pieces.join(QLatin1Char(' '));
}

std::vector<SFSymbolCategory> categoriesFrom(const QString& folder) {
    // The argument is evaluated even when loading succeeds, which costs no more than building the
    // static list once.
    return loadCategories(folder).value_or(fallbackCategories());
}

const std::vector<SFSymbolCategory>& categories() {
    // The language runs this initialiser once and makes concurrent first callers wait for it, so
    // the warning is logged at most once per process.
    static const std::vector<SFSymbolCategory> loaded = [] {
        if (auto shipped = categoriesFromCatalog(shippedCatalog())) return *shipped;
        qCWarning(PieLog::ui(), "the symbol catalog cannot be read; the icon picker offers a few symbols only");
        return fallbackCategories();
    }();
    return loaded;
}

std::vector<SFSymbolCategory> categories(AppLanguage language) {
    // A copy is renamed, as the shared list is const and is read without a lock. The keys stay the
    // same and still identify the categories.
    std::vector<SFSymbolCategory> named = categories();
    for (SFSymbolCategory& category : named) category.name = nameOf(category.key, language);
    return named;
}

}  // namespace quillet::SFSymbolCatalog
