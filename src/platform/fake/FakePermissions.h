#pragma once

#include <map>

#include <QStringList>

#include "platform/Permissions.h"

namespace quillet {

// Grants a test switches by hand; records what the code asked the desktop.
class FakePermissions final : public Permissions {
public:
    Grants grantsNeeded(PermissionFeature feature) const override {
        const auto it = needs.find(feature);
        return it == needs.end() ? Grants{} : it->second;
    }
    bool isAccessibilityTrusted() const override { return accessibilityTrusted; }
    bool isInputMonitoringGranted() const override { return inputMonitoringGranted; }
    bool watchChanges(std::function<void()> onChange) override {
        announce = std::move(onChange);
        return watchable;
    }
    void promptAccessibility(AccessibilityRequestDone done) override {
        ++accessibilityPrompts;
        if (done) done(promptFailure);
    }
    void requestInputMonitoring() override { ++inputMonitoringRequests; }
    QString inputMonitoringCommand() const override { return QStringLiteral("sudo adduser $USER input"); }
    bool openPrivacySettings(const QString& anchor) override {
        openedPages << anchor;
        return settingsPagesOpen;
    }

    // As the X11 desktop answers.
    std::map<PermissionFeature, Grants> needs{{PermissionFeature::applicationMenus, {.accessibility = true}},
                                              {PermissionFeature::trackpadTaps, {.inputMonitoring = true}}};
    bool accessibilityTrusted = false;
    bool inputMonitoringGranted = false;
    // Whether changes are announced; the program reads the grants on a
    // timer when they are not, as on a desktop without notices.
    bool watchable = false;
    // Announces a change, once someone watches.
    std::function<void()> announce;
    bool settingsPagesOpen = true;
    // What a request for the switch is answered.
    std::optional<AccessibilityRequestFailure> promptFailure;
    int accessibilityPrompts = 0;
    int inputMonitoringRequests = 0;
    QStringList openedPages;
};

}  // namespace quillet
