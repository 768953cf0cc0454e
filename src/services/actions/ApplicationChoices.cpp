/*
 * Lists the applications to choose from: the installed ones and, for `installedAndRunning`, the
 * running programs merged into them.
 */
#include "services/actions/ApplicationChoices.h"

#include "services/actions/RunningApplications.h"

namespace quillet::ApplicationChoices {

std::vector<InstalledApplication> offered(const Workspace& workspace, Offer offer) {
    std::vector<InstalledApplication> applications = workspace.installedApplications();
    if (offer == Offer::installedAndRunning)
        applications = RunningApplications::withProgramsWithoutEntry(std::move(applications),
                                                                     workspace.runningApplications(), workspace.ownAppId());
    // Nothing is sorted here: the order is the one the calls above return.
    return applications;
}

}  // namespace quillet::ApplicationChoices
