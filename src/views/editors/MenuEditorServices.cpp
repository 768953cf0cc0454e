/*
 * Fills a MenuEditorServices with functions that reach the real dialogs, resolvers and platform.
 * Most of the work is put off: the functions look up the platform and the language when called,
 * while the Fn key answer is taken once, as standard() runs. Several of them hold the localizer by
 * reference, so it must outlive the returned services and their copies.
 */
#include "views/editors/MenuEditorServices.h"

#include <QColorDialog>
#include <QRandomGenerator>
#include <QWidget>

#include "extensions/WindowMessages.h"
#include "models/OrbikItem.h"
#include "models/WindowClassId.h"
#include "platform/KeyboardTap.h"
#include "platform/Platform.h"
#include "services/actions/AppDescriptorResolver.h"
#include "services/actions/SystemActionRunner.h"
#include "services/icons/FaviconDownloader.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/editors/ApplicationChooser.h"
#include "views/editors/IconPickerPopover.h"

namespace quillet {

MenuEditorServices MenuEditorServices::standard(LocalizationStore& localizer) {
    MenuEditorServices services;
    // Gives no name when the platform or its workspace is absent, or when the identifier matches
    // no installed application. isInstalled() is tested first, so shared() is reached only once
    // there is a platform.
    const auto installedAppName = [](const QString& bundleIdentifier) -> std::optional<QString> {
        if (!Platform::isInstalled() || !Platform::shared().workspace) return std::nullopt;
        const auto application = AppDescriptorResolver::installed(bundleIdentifier, *Platform::shared().workspace);
        if (!application) return std::nullopt;
        return application->displayName;
    };
    // The list of installed applications the icon picker offers too, so that
    // every place that asks for an application asks the same way.
    const auto chooser = [installedAppName](ApplicationChooser::Offer offer) {
        // Both values are captured by copy, because the returned function is called after
        // standard() and its locals are gone.
        return [installedAppName, offer](QWidget* window) -> std::optional<AppDescriptor> {
            const auto chosen = ApplicationChooser::run(window, offer);
            if (!chosen) return std::nullopt;
            // A program picked while running may have no installed entry and so no display name;
            // its name is then derived from the identifier, so the descriptor still gets one.
            return AppDescriptor{*chosen, installedAppName(*chosen).value_or(WindowClassId::nameWithoutEntry(*chosen))};
        };
    };
    services.chooseApplication = chooser(ApplicationChooser::Offer::installed);
    services.chooseApplicationToExclude = chooser(ApplicationChooser::Offer::installedAndRunning);
    services.namesakes = [](ApplicationChoices::Offer offer) {
        if (!Platform::isInstalled() || !Platform::shared().workspace) return ApplicationNamesakes();
        return ApplicationNamesakes::on(*Platform::shared().workspace, offer);
    };
    services.chooseColor = [&localizer](const QColor& initial, QWidget* window) -> std::optional<QColor> {
        auto* dialog = new QColorDialog(initial, window);
        dialog->setWindowTitle(localizer.text(L10nKey::iconColor));
        // The callback writes to this local, which is returned straight after ask(), so the answer
        // has to arrive before ask() returns. It stays empty when the dialog is cancelled, as
        // selectedColor() is then invalid.
        std::optional<QColor> chosen;
        WindowMessages::ask(dialog, [&] {
            if (dialog->selectedColor().isValid()) chosen = dialog->selectedColor();
        });
        return chosen;
    };
    services.openIconPicker = [&localizer](QWidget* anchor, Binding<QString> icon) -> QWidget* {
        return IconPickerPopover::open(anchor, std::move(icon), std::nullopt, localizer);
    };
    services.preview = [](MenuPreviewInputs inputs, LocalizationStore& l) -> SettingsPane* {
        return new MenuPreviewView(std::move(inputs), l);
    };
    services.itemEnvironment.installedAppName = installedAppName;
    services.itemEnvironment.fetchFavicon = [](const QString& domain, std::function<void(const QString&)> completion) {
        FaviconDownloader::shared().fetch(domain, std::move(completion));
    };
    services.itemEnvironment.language = [&localizer] { return localizer.language(); };
    services.itemEnvironment.randomUnassignedSymbol = [](const QSet<QString>& avoiding) {
        return OrbikItem::randomUnassignedSymbol(avoiding, *QRandomGenerator::global());
    };
    // Read once, so the platform and its keyboard tap must be set up before standard() is called;
    // a tap that appears later does not change the flag. Without either, the flag is false.
    services.seesFnKey = Platform::isInstalled() && Platform::shared().keyboardTap &&
                         Platform::shared().keyboardTap->seesFnKey();
    services.itemEnvironment.offeredSystemActions = [] { return SystemActionRunner::offeredKinds(); };
    return services;
}

}  // namespace quillet
