/*
 * Builds the preview pane: the wheel canvas fills an area where a layers layout also places the
 * toolbar and the hint lines, and the empty-state line follows below in the column. The canvas
 * holds the derived content, so refresh() lets it work that out first and then sets the gear and
 * the texts from it. A button exists only where the inputs offer its purpose, so each later use of
 * one checks for null.
 */
#include "views/appearance/MenuPreviewView.h"

#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/MenuPreviewLayers.h"
#include "views/design/ToolbarButton.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"

namespace quillet {

namespace {

DSLabel* secondaryLine(QWidget* parent) {
    return new DSLabel({}, DS::Typography::label(), &SystemColors::secondaryLabel, parent);
}

}  // namespace

MenuPreviewView::MenuPreviewView(MenuPreviewInputs inputs, LocalizationStore& localizer, QWidget* parent)
    : MenuPreviewView(std::move(inputs), localizer, MenuPreviewServices::standard(), parent) {}

MenuPreviewView::MenuPreviewView(MenuPreviewInputs inputs, LocalizationStore& localizer, MenuPreviewServices services,
                                 QWidget* parent)
    : SettingsPane(parent), inputs_(std::move(inputs)), localizer_(localizer) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The wheel, with the hint lines and the toolbar laid over its corners.
    auto* wheelArea = new QWidget(this);
    // The inputs are copied, not moved, because this view goes on reading them for its buttons,
    // the layout and the gear's highlight.
    canvas_ = new MenuPreviewWheelCanvas(inputs_, std::move(services), localizer_, wheelArea);
    toolbar_ = new QWidget(wheelArea);
    QWidget* toolbar = toolbar_;
    // Asks the layout to keep counting the toolbar's size while setCoveredBy() hides it.
    QSizePolicy keepsPlace = toolbar->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    toolbar->setSizePolicy(keepsPlace);
    auto* buttons = new QVBoxLayout(toolbar);
    // A button's widget reaches this margin beyond its drawn square. With a spacing of s and a
    // margin of m, the layout gets s - 2m, and the margins of the two neighbours bring the visible
    // gap back to s.
    const int margin = ToolbarButton::growthMargin;
    buttons->setContentsMargins(0, DS::Metrics::spacingS - margin, DS::Metrics::spacingS - margin, 0);
    buttons->setSpacing(DS::Metrics::spacingS - 2 * margin);
    if (!inputs_.appSetId) {
        gear_ = new ToolbarButton(QStringLiteral("gearshape.fill"), toolbar);
        gear_->setTogglesPanel(true);
        connect(gear_, &QAbstractButton::clicked, this, [this] {
            if (inputs_.onToggleAppearancePanel) inputs_.onToggleAppearancePanel();
        });
        buttons->addWidget(gear_, 0, Qt::AlignRight);
    }
    // Whether the button exists is settled here for the life of the view; the entries check the
    // actions again when chosen.
    if (inputs_.applySharedStyleActions) {
        applyStyle_ = new ToolbarButton(QStringLiteral("paintbrush.fill"), toolbar);
        applyStyle_->setMenuEntries([this] {
            // Each entry asks for the actions when chosen; gone, it does nothing.
            auto run = [this](bool toAll) {
                if (!inputs_.applySharedStyleActions) return;
                const auto& actions = *inputs_.applySharedStyleActions;
                if (const auto& action = toAll ? actions.applyToAll : actions.chooseTargets) action();
            };
            return std::vector<PullDownMenuEntry>{
                {localizer_.text(L10nKey::copyStyleToAllMenus), {}, [run] { run(true); }},
                {localizer_.text(L10nKey::copyStyleToSpecificMenus), {}, [run] { run(false); }},
            };
        });
        buttons->addWidget(applyStyle_, 0, Qt::AlignRight);
    }
    // The layout measures the ring by the same function as the canvas, so the ring it makes room
    // for is the one drawn.
    layers_ = new MenuPreviewLayers(wheelArea, canvas_, toolbar, [this](QSizeF size) {
        return MenuPreviewCanvasValues::of(inputs_.menu.get(), size);
    });
    toolbar->setVisible(gear_ || applyStyle_);
    column->addWidget(wheelArea, 1);

    emptyStateArea_ = new QWidget(this);
    auto* emptyStateLayout = new QVBoxLayout(emptyStateArea_);
    emptyStateLayout->setContentsMargins(0, DS::Metrics::spacingM, 0, 0);
    emptyState_ = secondaryLine(emptyStateArea_);
    emptyState_->setWordWrap(true);
    emptyState_->setCentred(true);
    emptyStateLayout->addWidget(emptyState_);
    column->addWidget(emptyStateArea_);

    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] { refresh(); });
    // This comes last because it reaches the canvas, the layers and the empty-state widgets, all
    // of which must exist by then.
    refresh();
}

// A null panel undoes the covering: the toolbar returns if it has a button, and the layers lose
// their cover whatever panelAtRest holds.
void MenuPreviewView::setCoveredBy(QWidget* panel, std::function<QRect()> panelAtRest) {
    canvas_->setCoveredBy(panel);
    toolbar_->setVisible((gear_ || applyStyle_) && !panel);
    layers_->setCover(panel ? std::move(panelAtRest) : nullptr);
}

void MenuPreviewView::focusSector(const std::optional<QUuid>& itemId) { canvas_->focusSector(itemId); }

void MenuPreviewView::refresh() {
    canvas_->refresh();
    // A host that gives no such callback counts as having the panel closed.
    if (gear_) gear_->setHighlighted(inputs_.isAppearancePanelVisible && inputs_.isAppearancePanelVisible());
    showTexts();
}

void MenuPreviewView::showTexts() {
    const MenuPreviewContent& content = canvas_->content();
    // Labels are made anew only when the list of keys differs. The same keys in another language
    // keep their labels and get new text in the loop below.
    if (content.hintLines != shownHints_) {
        // Qt takes a deleted child out of its layout, so only the vector is left to clear.
        for (DSLabel* label : hintLabels_) delete label;
        hintLabels_.clear();
        for (std::size_t i = 0; i < content.hintLines.size(); ++i) {
            auto* label = secondaryLine(canvas_->parentWidget());
            // Clicks and drags on the hints reach the wheel beneath.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setWordWrap(true);
            layers_->addWidget(label);
            label->show();
            hintLabels_.push_back(label);
        }
        shownHints_ = content.hintLines;
    }
    for (std::size_t i = 0; i < hintLabels_.size(); ++i) hintLabels_[i]->setText(localizer_.text(shownHints_[i]));

    emptyStateArea_->setVisible(content.emptyStateLine.has_value());
    if (content.emptyStateLine) emptyState_->setText(localizer_.text(*content.emptyStateLine));

    if (gear_) gear_->setAccessibleName(localizer_.text(L10nKey::parameters));
    if (applyStyle_) {
        applyStyle_->setAccessibleName(localizer_.text(L10nKey::applyStyle));
        applyStyle_->setToolTip(localizer_.text(L10nKey::applyStyle));
    }
}

}  // namespace quillet
