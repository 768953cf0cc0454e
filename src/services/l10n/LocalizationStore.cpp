#include "services/l10n/LocalizationStore.h"

#include <array>
#include <cstddef>

#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationTables.h"

namespace quillet {
namespace {

static_assert(static_cast<std::size_t>(L10nKey::whyCommandCannotBePressedShort) + 1 == L10nTables::keyCount,
              "every key needs a row in every table");

using TableFunction = const L10nTables::Table& (*)();

// Indexed by the ordinal of AppLanguage.
constexpr std::array<TableFunction, RawValues<AppLanguage>::table.size()> tables{
    L10nTables::ru, L10nTables::en, L10nTables::zh, L10nTables::hi, L10nTables::es,
    L10nTables::ar, L10nTables::fr, L10nTables::bn, L10nTables::pt, L10nTables::ur,
    L10nTables::id, L10nTables::de, L10nTables::ja,
};

}  // namespace

LocalizationStore::LocalizationStore(AppLanguage initialLanguage, QObject* parent)
    : QObject(parent), language_(initialLanguage) {}

LocalizationStore& LocalizationStore::shared() {
    // The first use loads the configuration, so the interface starts in the
    // stored language.
    static LocalizationStore* store = new LocalizationStore(ConfigManager::shared().configuration().language);
    return *store;
}

void LocalizationStore::follow(ConfigManager& configStore) {
    configStore.subscribe(this, [this](const PieConfiguration& configuration) { setLanguage(configuration.language); });
}

void LocalizationStore::setLanguage(AppLanguage language) {
    if (language == language_) return;
    language_ = language;
    emit languageChanged(language);
}

QString LocalizationStore::text(L10nKey key) const {
    return text(key, language_);
}

QString LocalizationStore::text(L10nKey key, AppLanguage language) {
    const auto& table = tables[static_cast<std::size_t>(language)]();
    return QString::fromUtf8(table[static_cast<std::size_t>(key)]);
}

QString LocalizationStore::format(const QString& pattern, const QString& argument) {
    return format(pattern, QStringList{argument});
}

namespace {

// The length of the placeholder ("%@", "%lld" or "%d") at `at`, or 0.
qsizetype placeholderAt(QStringView pattern, qsizetype at) {
    for (const QStringView placeholder : {u"%@", u"%lld", u"%d"})
        if (pattern.sliced(at).startsWith(placeholder)) return placeholder.size();
    return 0;
}

}  // namespace

// A plain scan rather than a regular expression: the pattern library's code
// and compiled patterns would otherwise stay resident for a few placeholders.
QString LocalizationStore::format(const QString& pattern, const QStringList& arguments) {
    QString filled;
    qsizetype copied = 0;
    auto argument = arguments.begin();
    for (qsizetype at = pattern.indexOf(u'%'); at >= 0 && argument != arguments.end();
         at = pattern.indexOf(u'%', at + 1)) {
        const qsizetype length = placeholderAt(pattern, at);
        if (length == 0) continue;
        filled += QStringView(pattern).sliced(copied, at - copied);
        filled += *argument++;
        copied = at + length;
        at = copied - 1;
    }
    filled += QStringView(pattern).sliced(copied);
    return filled;
}

}  // namespace quillet
