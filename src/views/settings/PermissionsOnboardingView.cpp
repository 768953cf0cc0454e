#include "views/settings/PermissionsOnboardingView.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/PermissionNeeds.h"
#include "services/shell/PermissionsMonitor.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/FocusRing.h"
#include "views/settings/TrayIconHiddenBanner.h"
#include "views/settings/PermissionAccessCard.h"
#include "views/settings/WrappedLabelHeight.h"

namespace quillet {

PermissionsOnboardingView::PermissionsOnboardingView(LocalizationStore& localizer, PermissionsMonitor& monitor,
                                                     std::function<void()> onContinue,
                                                     PermissionNeeds::Reader neededGrants, QWidget* parent)
    : QWidget(parent), localizer_(localizer), monitor_(monitor), neededGrants_(std::move(neededGrants)) {
    setFixedWidth(fixedWidth);
    auto* layout = new QVBoxLayout(this);
    const int padding = DS::Metrics::windowPadding;
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(DS::Metrics::spacingL);

    auto* header = new QVBoxLayout;
    header->setSpacing(DS::Metrics::spacingS);
    title_ = new DSLabel({}, DS::Typography::screenTitle(), &SystemColors::primaryLabel);
    intro_ = new DSLabel({}, DS::Typography::label(), &SystemColors::secondaryLabel);
    intro_->setWordWrap(true);
    WrappedLabelHeight::follow(intro_);
    header->addWidget(title_);
    header->addWidget(intro_);
    layout->addLayout(header);

    card_ = new PermissionAccessCard(localizer_, monitor_, neededGrants_);
    layout->addWidget(card_);
    banner_ = new TrayIconHiddenBanner(localizer_, TrayIconStatus::shared());
    banner_->setSideMargins(0);
    layout->addWidget(banner_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    finish_ = new DSFieldButton({});
    pointingHandCursor(finish_);
    connect(finish_, &QAbstractButton::clicked, this, [onContinue] { onContinue(); });
    buttons->addWidget(finish_);
    layout->addLayout(buttons);

    // Return presses the button the ring shows the keyboard on, else takes
    // the default action, which exists only as Continue. A button the
    // keyboard is on without a ring (one just clicked) is not what the
    // window shows: Allow pressed again by a Return meant for Continue would
    // switch the desktop's accessibility support on.
    FocusRing::install();
    auto* returnKey = new QShortcut(this);
    returnKey->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(returnKey, &QShortcut::activated, this, [this] {
        if (FocusRing::keyboardUsed(this) && pressFocusedButton(this)) return;
        if (neededGrantsAreMet()) finish_->click();
    });

    connect(&monitor_, &PermissionsMonitor::snapshotChanged, this, &PermissionsOnboardingView::update);
    connect(&localizer_, &LocalizationStore::languageChanged, this, &PermissionsOnboardingView::update);
    update();
}

void PermissionsOnboardingView::putKeyboardOnNoControl() {
    // Held by the content itself, which takes no key: the window, once
    // active, gives the keyboard back to it rather than to its first control.
    setFocus(Qt::OtherFocusReason);
}

bool PermissionsOnboardingView::neededGrantsAreMet() const {
    return PermissionNeeds::areMet(PermissionNeeds::read(neededGrants_), monitor_.snapshot());
}

void PermissionsOnboardingView::update() {
    title_->setText(localizer_.text(L10nKey::welcomeTitle));
    intro_->setText(localizer_.text(L10nKey::onboardingIntro));
    const bool granted = neededGrantsAreMet();
    DSFieldButtonStyle style;
    style.isProminent = granted;
    finish_->setStyle(style);
    finish_->setText(localizer_.text(granted ? L10nKey::continueButton : L10nKey::skipButton));
    finish_->updateGeometry();
}

}  // namespace quillet
