#pragma once

#include <functional>
#include <vector>

#include <QRect>

#include "services/l10n/L10nKey.h"
#include "views/appearance/MenuPreviewInputs.h"
#include "views/appearance/MenuPreviewServices.h"
#include "views/panes/SettingsPane.h"

namespace quillet {

class DSLabel;
class LocalizationStore;
class MenuPreviewLayers;
class ToolbarButton;
class MenuPreviewWheelCanvas;

// The interactive wheel preview of a menu, the centre of the menu editor and
// of the command-set editor: the wheel, hint lines over its top-leading
// corner (above it where they would cover the ring), the gear for the
// appearance panel and the "Apply style" menu in its top-trailing corner, and
// an empty-state line below it. It never saves: its edits go through the
// inputs' bindings.
class MenuPreviewView final : public SettingsPane {
    Q_OBJECT
public:
    MenuPreviewView(MenuPreviewInputs inputs, LocalizationStore& localizer, QWidget* parent = nullptr);
    MenuPreviewView(MenuPreviewInputs inputs, LocalizationStore& localizer, MenuPreviewServices services,
                    QWidget* parent = nullptr);

    void refresh() override;

    MenuPreviewWheelCanvas* canvas() const { return canvas_; }
    // None where the host does not offer them.
    ToolbarButton* settingsToggleButton() const { return gear_; }
    ToolbarButton* applySharedStyleButton() const { return applyStyle_; }
    const std::vector<DSLabel*>& hintLines() const { return hintLabels_; }
    DSLabel* emptyStateLine() const { return emptyState_; }

    // A panel laid over the preview (the item inspector), none once it is
    // gone: the toolbar and the sectors under it are then neither seen nor
    // reached, and the hint lines keep to the side of where the panel rests
    // (`panelAtRest`, on the screen, may be empty).
    void setCoveredBy(QWidget* panel, std::function<QRect()> panelAtRest = {});
    // Puts the keyboard on the sector of `itemId` (on the ring when none).
    void focusSector(const std::optional<QUuid>& itemId);

private:
    void showTexts();

    MenuPreviewInputs inputs_;
    LocalizationStore& localizer_;
    MenuPreviewWheelCanvas* canvas_;
    MenuPreviewLayers* layers_;
    std::vector<DSLabel*> hintLabels_;
    std::vector<L10nKey> shownHints_;
    ToolbarButton* gear_ = nullptr;
    ToolbarButton* applyStyle_ = nullptr;
    QWidget* toolbar_;
    QWidget* emptyStateArea_;
    DSLabel* emptyState_;
};

}  // namespace quillet
