#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "services/actions/ApplicationNamesakes.h"
#include "services/appearance/MenuPreviewContent.h"

namespace quillet {

class DisplayAccessibility;
class Haptics;
class Clipboard;
class Scheduler;

// What the wheel preview uses of the desktop. standard() takes the installed
// platform's; tests pass fakes.
struct MenuPreviewServices {
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<Clipboard> clipboard;
    // The applications the running-apps menu would list now.
    MenuPreviewContent::RunningApps runningApps;
    // The application the app-commands menu would act on now.
    std::function<std::optional<QString>()> targetAppId;
    // What an installed application is called where the wheel names its
    // commands ("Quit Files"); none for an ID no installed application has,
    // and when not given.
    std::function<std::optional<QString>(const QString& appId)> appName = {};
    // What the desktop asks of the drawing; none: nothing.
    std::shared_ptr<DisplayAccessibility> displayAccessibility = {};
    // The desktop's file manager, which the app-commands cat holds while no
    // application is there to act on; none: it holds none.
    std::function<std::optional<QString>()> fileManagerId = {};
    // The applications of one name among those a launch item is chosen
    // from, so that a sector names its application's ID beside a namesake's
    // name; none: no application has a namesake.
    std::function<ApplicationNamesakes()> namesakes = {};

    static MenuPreviewServices standard();
};

}  // namespace quillet
