#include "services/actions/ApplicationChoices.h"

#include <algorithm>

#include <QCollator>

#include "models/DesktopEntryId.h"

namespace quillet::ApplicationChoices {

std::vector<AppDescriptor> from(const std::vector<InstalledApplication>& installed, const QString& locale) {
    std::vector<AppDescriptor> choices;
    for (const InstalledApplication& application : installed) {
        const DesktopEntry& entry = application.entry;
        if (entry.type != QStringLiteral("Application") || entry.noDisplay || entry.hidden) continue;
        if (!DesktopEntryId::isValid(application.id)) continue;
        QString name = entry.localizedName(locale);
        if (name.isEmpty()) name = DesktopEntryId::baseName(application.path);
        choices.push_back({application.id, name});
    }
    QCollator collator{QLocale(locale)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(choices.begin(), choices.end(), [&](const AppDescriptor& a, const AppDescriptor& b) {
        const int byName = collator.compare(a.displayName, b.displayName);
        return byName != 0 ? byName < 0 : a.bundleIdentifier < b.bundleIdentifier;
    });
    return choices;
}

}  // namespace quillet::ApplicationChoices
