#pragma once

#include <vector>

#include <QString>

#include "models/AppLanguage.h"
#include "models/json/RawEnum.h"

namespace quillet {

// System features an item can open instead of an application. All six survive
// in files; only the ones in appStoreCases() are offered and carried out.
enum class SystemActionKind {
    windowOverview,
    applicationWindows,
    quickNote,
    startScreenSaver,
    displaySleep,
    lockScreen,
};

template <>
struct RawValues<SystemActionKind> {
    static constexpr std::string_view typeName = "MacOSSystemActionKind";
    static constexpr std::array<std::pair<SystemActionKind, std::string_view>, 6> table{{
        {SystemActionKind::windowOverview, "missionControl"},
        {SystemActionKind::applicationWindows, "applicationWindows"},
        {SystemActionKind::quickNote, "quickNote"},
        {SystemActionKind::startScreenSaver, "startScreenSaver"},
        {SystemActionKind::displaySleep, "displaySleep"},
        {SystemActionKind::lockScreen, "lockScreen"},
    }};
    static std::string unknownValueMessage(const std::string& text) {
        return "Unknown MacOSSystemActionKind: " + text;
    }
};

namespace SystemActionKinds {

// The kinds the item editor offers: windowOverview, then startScreenSaver.
const std::vector<SystemActionKind>& appStoreCases();
// Those of them this desktop can carry out: windowOverview opens the
// desktop's overview of all windows, startScreenSaver asks xdg-screensaver,
// so each is offered only where that exists.
std::vector<SystemActionKind> offeredCases(bool overviewAvailable, bool screenSaverAvailable);

// Russian for russian, English for every other language.
QString displayName(SystemActionKind kind, AppLanguage language);

}  // namespace SystemActionKinds

}  // namespace quillet
