#pragma once

#include "platform/DesktopShell.h"

namespace quillet {

// A shell a test gives an overview or panel settings; it counts what was
// opened. Without either, as under openbox.
class FakeDesktopShell final : public DesktopShell {
public:
    bool canShowOverview() const override { return hasOverview; }
    bool showOverview() override {
        if (!hasOverview) return false;
        ++overviewsShown;
        return true;
    }
    bool canOpenPanelSettings() const override { return hasPanelSettings; }
    bool openPanelSettings() override {
        if (!hasPanelSettings) return false;
        ++panelSettingsOpened;
        return true;
    }

    bool hasOverview = false;
    bool hasPanelSettings = false;
    int overviewsShown = 0;
    int panelSettingsOpened = 0;
};

}  // namespace quillet
