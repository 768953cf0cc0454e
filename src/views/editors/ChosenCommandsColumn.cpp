#include "views/editors/ChosenCommandsColumn.h"

#include <QStackedLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/SettingsRowDivider.h"
#include "views/editors/CommandSelectionFooter.h"
#include "views/editors/CommandSetWheel.h"

namespace quillet {

ChosenCommandsColumn::ChosenCommandsColumn(AppSubMenuEditorModel& model, LocalizationStore& localizer,
                                           std::function<void()> onEdited,
                                           std::function<void(QWidget*, const QUuid&)> onChangeIcon, QWidget* parent)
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

    wheel_ = new CommandSetWheel(Binding<Orbik>{[this] { return model_.previewMenu(); },
                                                [this, onEdited](const Orbik& menu) {
                                                    model_.setPreviewMenu(menu);
                                                    onEdited();
                                                }},
                                 Binding<std::optional<QUuid>>{[this] { return model_.selectedEntryId(); },
                                                               [this, onEdited](const std::optional<QUuid>& id) {
                                                                   model_.setSelectedEntryId(id);
                                                                   onEdited();
                                                               }});
    footer_ = new CommandSelectionFooter(model_, localizer_, onEdited, std::move(onChangeIcon));
    wheelPage_ = new QWidget;
    auto* wheelLayout = new QVBoxLayout(wheelPage_);
    wheelLayout->setContentsMargins(0, 0, 0, 0);
    wheelLayout->setSpacing(DS::Metrics::spacingS);
    wheelLayout->addWidget(wheel_, 1);
    wheelLayout->addWidget(new SettingsRowDivider);
    wheelLayout->addWidget(footer_);
    pages_->addWidget(wheelPage_);

    connect(&localizer_, &LocalizationStore::languageChanged, this, &ChosenCommandsColumn::retranslate);
    retranslate();
    refresh();
}

void ChosenCommandsColumn::retranslate() {
    emptyHint_->setText(localizer_.text(L10nKey::commandsEmptyHint));
    wheel_->setAccessibleName(localizer_.text(L10nKey::inTheMenu));
}

void ChosenCommandsColumn::refresh() {
    pages_->setCurrentWidget(model_.entries().empty() ? emptyHint_->parentWidget() : wheelPage_);
    wheel_->update();
    footer_->refresh();
}

}  // namespace quillet
