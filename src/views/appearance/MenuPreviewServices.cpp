/*
 * Fills the preview's bundle from the platform object shared by the program. The lookups are
 * closures that ask again at each call, and those that need the workspace carry their own copy of
 * its pointer, so they do not go back through the platform.
 */
#include "views/appearance/MenuPreviewServices.h"

#include "platform/Platform.h"
#include "services/actions/AppDescriptorResolver.h"
#include "services/actions/RunningAppsMenuItems.h"
#include "services/commands/PieSubActionResolver.h"

namespace quillet {

MenuPreviewServices MenuPreviewServices::standard() {
    const Platform& platform = Platform::shared();
    return {platform.scheduler, platform.haptics, platform.clipboard, &RunningAppsMenuItems::build,
            []() -> std::optional<QString> {
                // A target may be there without an identifier, which comes out as none, just as a
                // missing target does.
                const auto app = PieSubActionResolver::targetApp();
                return app ? app->bundleIdentifier : std::nullopt;
            },
            [workspace = platform.workspace](const QString& appId) -> std::optional<QString> {
                const auto application = AppDescriptorResolver::installed(appId, *workspace);
                return application ? std::optional(application->displayName) : std::nullopt;
            },
            platform.displayAccessibility,
            [workspace = platform.workspace] { return workspace->defaultApplication(ApplicationRole::fileManager); },
            [workspace = platform.workspace] {
                return ApplicationNamesakes::on(*workspace, ApplicationChoices::Offer::installed);
            }};
}

}  // namespace quillet
