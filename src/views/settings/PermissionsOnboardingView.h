#pragma once

#include <functional>

#include <QWidget>

#include "services/shell/PermissionNeeds.h"

namespace quillet {

class DSFieldButton;
class DSLabel;
class LocalizationStore;
class TrayIconHiddenBanner;
class PermissionAccessCard;
class PermissionsMonitor;

// The introduction: a welcome, the permission card, the warning about a
// hidden status icon (when there is one) and one finishing button that reads
// Continue once the grants the configured features need are there (both
// when it is not told which) and Skip before.
class PermissionsOnboardingView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 480;

    PermissionsOnboardingView(LocalizationStore& localizer, PermissionsMonitor& monitor,
                              std::function<void()> onContinue, PermissionNeeds::Reader neededGrants = nullptr,
                              QWidget* parent = nullptr);

    // The window opens with the keyboard on none of its controls: the first
    // is Allow, which a Return or Space pressed before the user saw where the
    // keyboard was would press. Return then takes the default action, and
    // Tab goes to the first control, with its ring.
    void putKeyboardOnNoControl();

    DSFieldButton* finishButton() const { return finish_; }
    PermissionAccessCard* card() const { return card_; }
    TrayIconHiddenBanner* banner() const { return banner_; }

private:
    void update();
    bool neededGrantsAreMet() const;

    LocalizationStore& localizer_;
    PermissionsMonitor& monitor_;
    PermissionNeeds::Reader neededGrants_;
    DSLabel* title_;
    DSLabel* intro_;
    PermissionAccessCard* card_;
    TrayIconHiddenBanner* banner_;
    DSFieldButton* finish_;
};

}  // namespace quillet
