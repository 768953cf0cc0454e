/*
 * Switches between two stacked pages, a centred hint for an empty set and the wheel with its
 * footer, by whether the model has entries. The wheel and the footer hold the same model, so a
 * selection made on the wheel is what the footer reads. Changes from the wheel are written to the
 * model first and reported through onEdited afterwards; this class does not refresh itself after
 * them, but waits for its owner to call refresh.
 */
#include "views/editors/ChosenCommandsColumn.h"

#include <QStackedLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/SettingsRowDivider.h"
#include "views/editors/CommandSelectionFooter.h"

namespace quillet {

ChosenCommandsColumn::ChosenCommandsColumn(AppSubMenuEditorModel& model, LocalizationStore& localizer,
                                           std::function<void()> onEdited,
                                           std::function<void(QWidget*, const QUuid&)> onChangeIcon,
                                           std::function<bool()> hapticFeedbackEnabled, QWidget* parent)
    : QWidget(parent), model_(model), localizer_(localizer) {
    pages_ = new QStackedLayout(this);

    emptyHint_ = new DSLabel({}, DS::Typography::body(), &SystemColors::secondaryLabel);
    emptyHint_->setWordWrap(true);
    auto* emptyPage = new QWidget;
    auto* emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->addStretch(1);
    emptyLayout->addWidget(emptyHint_, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    pages_->addWidget(emptyPage);

    // The wheel writes the set's order and rotation and the removal of an
    // entry through the menu it shows; the model turns them into the set.
    MenuPreviewInputs inputs;
    // The first function of the pair is read whenever the preview wants the menu, the second takes
    // the menu it changed. onEdited is copied into each lambda, since the footer below needs it as
    // well.
    inputs.menu = {[this] { return model_.previewMenu(); },
                   [this, onEdited](const Orbik& menu) {
                       model_.setPreviewMenu(menu);
                       onEdited();
                   }};
    // Selecting an entry runs onEdited too, just as a change of the menu does.
    inputs.selectedItemId = {[this] { return model_.selectedEntryId(); },
                             [this, onEdited](const std::optional<QUuid>& id) {
                                 model_.setSelectedEntryId(id);
                                 onEdited();
                             }};
    inputs.hapticFeedbackEnabled = std::move(hapticFeedbackEnabled);
    // The preview is told that the appearance panel is never visible, and its toggle does nothing
    // here.
    inputs.isAppearancePanelVisible = [] { return false; };
    inputs.onToggleAppearancePanel = [] {};
    // Read once, at construction, unlike the menu and the selection, which are asked for through
    // functions.
    inputs.appSetId = model_.bundleIdentifier();
    preview_ = new MenuPreviewView(std::move(inputs), localizer_);
    footer_ = new CommandSelectionFooter(model_, localizer_, onEdited, std::move(onChangeIcon));
    wheelPage_ = new QWidget;
    auto* wheelLayout = new QVBoxLayout(wheelPage_);
    wheelLayout->setContentsMargins(0, 0, 0, 0);
    wheelLayout->setSpacing(DS::Metrics::spacingS);
    wheelLayout->addWidget(preview_, 1);
    wheelLayout->addWidget(new SettingsRowDivider);
    wheelLayout->addWidget(footer_);
    pages_->addWidget(wheelPage_);

    connect(&localizer_, &LocalizationStore::languageChanged, this, &ChosenCommandsColumn::retranslate);
    retranslate();
    refresh();
}

void ChosenCommandsColumn::retranslate() {
    emptyHint_->setText(localizer_.text(L10nKey::commandsEmptyHint));
}

void ChosenCommandsColumn::refresh() {
    // The hint's parent is the page built around it in the constructor. Both the wheel and the
    // footer are refreshed even while the hint covers them, so they are up to date once the first
    // entry is added.
    pages_->setCurrentWidget(model_.entries().empty() ? emptyHint_->parentWidget() : wheelPage_);
    preview_->refresh();
    footer_->refresh();
}

}  // namespace quillet
