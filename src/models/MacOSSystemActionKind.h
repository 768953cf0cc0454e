#pragma once

#include <vector>

#include <QString>

#include "models/AppLanguage.h"
#include "models/json/RawEnum.h"

namespace quillet {

// System features an item can open instead of an application. All six survive
// in files; only the ones in appStoreCases() are offered and carried out.
enum class MacOSSystemActionKind {
    missionControl,
    applicationWindows,
    quickNote,
    startScreenSaver,
    displaySleep,
    lockScreen,
};

template <>
struct RawValues<MacOSSystemActionKind> {
    static constexpr std::string_view typeName = "MacOSSystemActionKind";
    static constexpr std::array<std::pair<MacOSSystemActionKind, std::string_view>, 6> table{{
        {MacOSSystemActionKind::missionControl, "missionControl"},
        {MacOSSystemActionKind::applicationWindows, "applicationWindows"},
        {MacOSSystemActionKind::quickNote, "quickNote"},
        {MacOSSystemActionKind::startScreenSaver, "startScreenSaver"},
        {MacOSSystemActionKind::displaySleep, "displaySleep"},
        {MacOSSystemActionKind::lockScreen, "lockScreen"},
    }};
    static std::string unknownValueMessage(const std::string& text) {
        return "Unknown MacOSSystemActionKind: " + text;
    }
};

namespace SystemActionKinds {

// The kinds the item editor offers: missionControl, then startScreenSaver.
const std::vector<MacOSSystemActionKind>& appStoreCases();
// Those of them this desktop can carry out: missionControl opens the
// desktop's overview of all windows, so it is offered only where there is one.
std::vector<MacOSSystemActionKind> offeredCases(bool overviewAvailable);

// Russian for russian, English for every other language.
QString displayName(MacOSSystemActionKind kind, AppLanguage language);

}  // namespace SystemActionKinds

}  // namespace quillet
