/*
 * Offers application icons in two ways: a row for the launched application and a button that runs
 * the chooser. Both handlers only write context_.selectedIcon; the row's check mark, fill and
 * border are set in refresh(), which reads the icon back and compares it. Whether the row exists
 * is decided once, in the constructor.
 */
#include "views/editors/IconPickerAppTab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "models/IconString.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/GlyphLabel.h"
#include "views/design/IconView.h"
#include "views/design/RoundedBox.h"
#include "views/editors/PickerBrowseButton.h"
#include "views/editors/PickerLayout.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

}  // namespace

// The context is kept by reference and used by the click handlers, so it must outlive the tab.
IconPickerAppTab::IconPickerAppTab(IconPickerContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    auto* layout = makeRowsLayout(this);
    // Without an ID, or with an empty one, the button, box and check mark all stay null together,
    // which is why refresh() needs to test only the button.
    if (context_.launchAppId && !context_.launchAppId->isEmpty()) {
        applicationButton_ = makeApplicationButton(*context_.launchAppId);
        layout->addWidget(applicationButton_);
    }
    browseButton_ = new PickerBrowseButton(QStringLiteral("app.badge"),
                                           context_.localizer->text(L10nKey::chooseAnotherApplication));
    connect(browseButton_, &QAbstractButton::clicked, this, [this] { browseAppForIcon(); });
    layout->addWidget(browseButton_);
    layout->addStretch(1);
    refresh();
}

QString IconPickerAppTab::applicationIcon() const {
    // The ID "org.example.Editor" gives "app:org.example.Editor". The callers here run only when
    // the row is built, so they never get the empty result.
    return context_.launchAppId ? IconString::appPrefix + *context_.launchAppId : QString();
}

DSPlainButton* IconPickerAppTab::makeApplicationButton(const QString& appId) {
    applicationBox_ = new RoundedBox(rowCornerRadius, DS::Colors::tertiaryFill);
    auto* row = new QHBoxLayout(applicationBox_);
    const int padding = int(rowPadding);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(int(rowSpacing));
    // Where the application has no icon, nothing stands in for it.
    if (AppIconResolver::shared().icon(appId)) {
        auto* icon = new IconView(applicationIcon(), rowIcon, SystemColors::primaryLabel(palette()));
        icon->setFixedSize(int(rowIcon), int(rowIcon));
        row->addWidget(icon);
    }
    const QString title = context_.localizer->text(L10nKey::selectedApplicationIcon);
    // The stretch gives the title all spare width and so pushes the check mark to the trailing
    // edge.
    row->addWidget(new DSLabel(title, DS::Typography::bodyCompact(), SystemColors::primaryLabel), 1);
    checkmark_ = GlyphLabel::symbol(QStringLiteral("checkmark.circle.fill"), DS::points(DS::Typography::footerLeadingIcon()),
                                 DS::Colors::blueAccent);
    row->addWidget(checkmark_);

    auto* button = new DSPlainButton(applicationBox_);
    // Checked tells assistive technology which icon is chosen; a press
    // always chooses, and refresh() sets the mark again. Checkable before it
    // is first told about (its name), so that it is heard as a check box.
    button->setCheckable(true);
    button->setAccessibleName(title);
    connect(button, &QAbstractButton::clicked, this, [this] { context_.selectedIcon.set(applicationIcon()); });
    return button;
}

void IconPickerAppTab::browseAppForIcon() {
    // An unset chooser makes the button do nothing; calling an empty std::function would throw.
    if (!context_.panels.chooseApplication) return;
    if (const auto appId = context_.panels.chooseApplication(window())) {
        context_.selectedIcon.set(IconString::appPrefix + *appId);
    }
}

void IconPickerAppTab::refresh() {
    if (!applicationButton_) return;
    // Whole icon strings are compared, so picking the same application through the chooser marks
    // this row too: both ways write the same prefix and ID.
    const bool selected = context_.selectedIcon.get() == applicationIcon();
    applicationButton_->setChecked(selected);
    checkmark_->setVisible(selected);
    if (selected) {
        // A function of the palette rather than a finished colour, so the box can work the tint
        // out from the palette it is given.
        applicationBox_->setFill([](const QPalette& p) {
            return SystemColors::withOpacity(DS::Colors::blueAccent(p), selectedRowFillOpacity);
        });
        applicationBox_->setBorder(
                [](const QPalette& p) {
                    return SystemColors::withOpacity(DS::Colors::blueAccent(p), selectedRowBorderOpacity);
                },
                selectedRowBorderWidth);
    } else {
        // Both the fill and the border have to be put back, or the row would keep its selected
        // look after another icon is chosen.
        applicationBox_->setFill(DS::Colors::tertiaryFill);
        applicationBox_->setBorder(nullptr, 0);
    }
}

}  // namespace quillet
