#include "services/l10n/LocalizationStore.h"

#include <array>
#include <cstddef>

#include <QRegularExpression>

#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationTables.h"

namespace quillet {
namespace {

static_assert(static_cast<std::size_t>(L10nKey::allowFormat) + 1 == L10nTables::keyCount,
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

QString LocalizationStore::format(const QString& pattern, const QStringList& arguments) {
    static const QRegularExpression placeholder(QStringLiteral("%(@|lld|d)"));
    QString filled;
    qsizetype copied = 0;
    auto match = placeholder.globalMatch(pattern);
    for (const QString& argument : arguments) {
        if (!match.hasNext()) break;
        const QRegularExpressionMatch next = match.next();
        filled += QStringView(pattern).sliced(copied, next.capturedStart() - copied);
        filled += argument;
        copied = next.capturedEnd();
    }
    filled += QStringView(pattern).sliced(copied);
    return filled;
}

}  // namespace quillet
