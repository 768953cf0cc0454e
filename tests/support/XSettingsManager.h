#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "support/XSettingsEncoding.h"

// Xlib's macros must come after Qt's headers: include this header last.
#include "support/ManagerSelectionOwner.h"

namespace quillet::testing {

// A settings daemon of the test's own: it takes the screen's XSETTINGS
// selection with a window, announces itself, and publishes on that window.
class XSettingsManager : public ManagerSelectionOwner {
public:
    XSettingsManager() : ManagerSelectionOwner("_XSETTINGS_S") {}

    void publish(const std::vector<XSettingsEntry>& entries, std::uint32_t serial) {
        publishBytes("_XSETTINGS_SETTINGS", "_XSETTINGS_SETTINGS", encodeXSettings(entries, false, serial));
    }
};

}  // namespace quillet::testing
