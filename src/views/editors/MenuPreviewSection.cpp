/*
 * Stacks a section header over a card and keeps two children in the card's area: a replaceable
 * preview and, above it, the inspector layer made once in the constructor. setPreview() swaps the
 * first and restores that stacking.
 */
#include "views/editors/MenuPreviewSection.h"

#include <QVBoxLayout>

#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/SettingsCard.h"
#include "views/editors/MenuItemInspectorLayer.h"

namespace quillet {

MenuPreviewSection::MenuPreviewSection(const QString& title, std::function<void()> onDismissInspector, QWidget* parent)
    : QWidget(parent), area_(new QWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DS::Metrics::spacingL, DS::Metrics::spacingXS, DS::Metrics::spacingL,
                               DS::Metrics::spacingL);
    layout->setSpacing(DS::Metrics::spacingS);
    layout->addWidget(new DSSectionHeader(title, DS::Metrics::sectionHeaderTopInset));

    auto* areaLayout = new QVBoxLayout(area_);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto* card = new SettingsCard(area_, true);
    // The preview fits itself into whatever height the settings above leave,
    // so its content's wish never squeezes them in a short window.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    layout->addWidget(card, 1);
    inspector_ = new MenuItemInspectorLayer(std::move(onDismissInspector), area_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MenuPreviewSection::setPreview(QWidget* preview) {
    retireLater(preview_);
    preview_ = preview;
    area_->layout()->addWidget(preview_);
    // Adding the preview to the layout makes it a child of area_, and a new child goes on top of
    // its siblings. The inspector layer is there already, so without this the preview would cover
    // it and take its clicks.
    preview_->lower();
}

}  // namespace quillet
