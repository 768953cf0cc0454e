#include "views/editors/MenuEditorServices.h"

#include <QColorDialog>
#include <QRandomGenerator>
#include <QWidget>

#include "models/OrbikItem.h"
#include "platform/Platform.h"
#include "services/actions/AppDescriptorResolver.h"
#include "services/icons/FaviconDownloader.h"
#include "services/l10n/LocalizationStore.h"
#include "views/settings/QtSettingsFileDialogs.h"

namespace quillet {

MenuEditorServices MenuEditorServices::standard(LocalizationStore& localizer) {
    MenuEditorServices services;
    // The same chooser the window offers for adding an application, so that
    // every place that asks for an application asks the same way.
    services.chooseApplication = [&localizer](QWidget* window) -> std::optional<AppDescriptor> {
        const auto path = QtSettingsFileDialogs(localizer, window).chooseApplication();
        if (!path) return std::nullopt;
        return AppDescriptorResolver::resolve(*path);
    };
    services.chooseColor = [&localizer](const QColor& initial, QWidget* window) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, window, localizer.text(L10nKey::iconColor));
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    services.itemEnvironment.installedAppName = [](const QString& bundleIdentifier) -> std::optional<QString> {
        if (!Platform::isInstalled() || !Platform::shared().workspace) return std::nullopt;
        return AppDescriptorResolver::installedName(bundleIdentifier, *Platform::shared().workspace);
    };
    services.itemEnvironment.fetchFavicon = [](const QString& domain, std::function<void(const QString&)> completion) {
        FaviconDownloader::shared().fetch(domain, std::move(completion));
    };
    services.itemEnvironment.language = [&localizer] { return localizer.language(); };
    services.itemEnvironment.randomUnassignedSymbol = [](const QSet<QString>& avoiding) {
        return OrbikItem::randomUnassignedSymbol(avoiding, *QRandomGenerator::global());
    };
    return services;
}

}  // namespace quillet
