/*
 * Supplies the symbol categories from a JSON catalog in the program's resources. The text is read
 * and checked as a whole, then kept in a static list that later calls share; if it is refused, a
 * small built-in list takes its place. The shared list carries English names, and the overload
 * with a language renames a copy of it. Category names come from the interface tables where these
 * have the key, else from a rule applied to the key itself.
 */
#include "services/catalogs/SymbolCatalog.h"

#include <algorithm>
#include <map>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "logging/PieLog.h"
#include "models/json/Json.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet::SymbolCatalog {
namespace {

// Needs neither a file nor the interface tables, so it is available when the catalog is not; its
// names are fixed English.
const std::vector<SymbolCategory>& fallbackCategories() {
    static const std::vector<SymbolCategory> fallback{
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

// The tables are asked first. A key they lack, such as "whatsnew", reads the same in every
// language.
QString nameOf(const QString& key, AppLanguage language) {
    if (const auto text = nameKey(key)) return LocalizationStore::text(*text, language);
    return displayName(key);
}

// Reports trouble through `wellFormed`, which it clears but never sets to true. A text that is not
// a string is added as an empty one, so the list is of use only while the flag holds.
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

QByteArray shippedCatalog() {
    // The ":/" prefix names a resource built into the program, so no file on disk is involved.
    QFile file(QStringLiteral(":/quillet/symbol-catalog.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

std::optional<std::vector<SymbolCategory>> categoriesFromCatalog(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray()) return std::nullopt;
    std::vector<SymbolCategory> categories;
    for (const QJsonValue& entry : document.array()) {
        const QJsonObject category = entry.toObject();
        const QJsonValue key = category.value(QStringLiteral("key"));
        const QJsonValue icon = category.value(QStringLiteral("icon"));
        // toObject() gives an empty object for anything else, whose "key" and "icon" are then no
        // strings, so such an entry fails here without a special case.
        bool wellFormed = entry.isObject() && key.isString() && icon.isString();
        const QStringList symbols = textsOf(category.value(QStringLiteral("symbols")), wellFormed);
        // One bad category refuses the whole catalog rather than leaving a gap in it.
        if (!wellFormed) return std::nullopt;
        if (symbols.isEmpty()) continue;
        categories.push_back({key.toString(), nameOf(key.toString(), AppLanguage::english), icon.toString(), symbols});
    }
    // An empty array, or one whose categories all lack symbols, counts as unreadable, so the
    // caller falls back.
    if (categories.empty()) return std::nullopt;
    return categories;
}

QString displayName(const QString& key) {
    static const std::map<QString, QString> fixed{
            {"whatsnew", "What's New"},
            {"objectsandtools", "Objects & Tools"},
            {"cameraandphotos", "Camera & Photos"},
            {"privacyandsecurity", "Privacy & Security"},
            {"textformatting", "Text Formatting"},
    };
    // Whole keys are looked up before the rule below, which would give "Camera & photos" for
    // "cameraandphotos".
    if (const auto it = fixed.find(key); it != fixed.end()) return it->second;
    // "and" is replaced wherever it stands, inside words too, and only the
    // first letter of each piece is raised: "keyboardandmouse" reads
    // "Keyboard & mouse".
    QStringList pieces = QString(key).replace(QStringLiteral("and"), QStringLiteral(" & "))
                                 .split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // Empty parts were skipped, so each piece has a character to raise: "a__b" gives "A B".
    for (QString& piece : pieces) piece[0] = piece[0].toUpper();
    return pieces.join(QLatin1Char(' '));
}

// Skipping empty parts keeps doubled or outer dots from leaving extra spaces: ".a..b" reads "a b".
// Letter case is kept.
QString readableName(const QString& symbol) {
    return symbol.split(QLatin1Char('.'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

const std::vector<SymbolCategory>& categories() {
    // Initialised once under the language's own lock, so the catalog is parsed, and a failure
    // logged, a single time.
    static const std::vector<SymbolCategory> loaded = [] {
        if (auto shipped = categoriesFromCatalog(shippedCatalog())) return *shipped;
        qCWarning(PieLog::ui(), "the symbol catalog cannot be read; the icon picker offers a few symbols only");
        return fallbackCategories();
    }();
    return loaded;
}

std::vector<SymbolCategory> categories(AppLanguage language) {
    // Renaming works on a copy; the shared list may be in use on other threads.
    std::vector<SymbolCategory> named = categories();
    for (SymbolCategory& category : named) category.name = nameOf(category.key, language);
    return named;
}

}  // namespace quillet::SymbolCatalog
