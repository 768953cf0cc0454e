#pragma once

#include <functional>

#include <QWidget>

namespace quillet {

class DSFieldButton;
class DSLabel;
class LocalizationStore;
class TrayIconHiddenBanner;
class PermissionAccessCard;
class PermissionsMonitor;

// The introduction: a welcome, the permission card, the warning about a
// hidden status icon (when there is one) and one finishing button
// that reads Continue once both grants are there and Skip before.
class PermissionsOnboardingView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 480;

    PermissionsOnboardingView(LocalizationStore& localizer, PermissionsMonitor& monitor,
                              std::function<void()> onContinue, QWidget* parent = nullptr);

    DSFieldButton* finishButton() const { return finish_; }
    PermissionAccessCard* card() const { return card_; }
    TrayIconHiddenBanner* banner() const { return banner_; }

private:
    void update();

    LocalizationStore& localizer_;
    PermissionsMonitor& monitor_;
    DSLabel* title_;
    DSLabel* intro_;
    PermissionAccessCard* card_;
    TrayIconHiddenBanner* banner_;
    DSFieldButton* finish_;
};

}  // namespace quillet
