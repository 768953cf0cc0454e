#pragma once

#include <map>

#include <QStringList>

#include "platform/Permissions.h"

namespace quillet {

// Grants a test switches by hand; records what the code asked the desktop.
class FakePermissions final : public Permissions {
public:
    bool isAccessibilityTrusted() const override { return accessibilityTrusted; }
    bool isInputMonitoringGranted() const override { return inputMonitoringGranted; }
    void promptAccessibility() override { ++accessibilityPrompts; }
    void requestInputMonitoring() override { ++inputMonitoringRequests; }
    bool openPrivacySettings(const QString& anchor) override {
        openedPages << anchor;
        return settingsPagesOpen;
    }
    bool openMenuBarSettings() override {
        openedPages << QStringLiteral("MenuBar");
        return settingsPagesOpen;
    }

    bool accessibilityTrusted = false;
    bool inputMonitoringGranted = false;
    bool settingsPagesOpen = true;
    int accessibilityPrompts = 0;
    int inputMonitoringRequests = 0;
    QStringList openedPages;
};

}  // namespace quillet
