#pragma once

#include <vector>

#include <QUuid>

#include "views/appearance/MenuPreviewInputs.h"
#include "views/settings/SettingsPane.h"

class QAbstractButton;
class QVBoxLayout;

namespace quillet {

class DSFieldButton;
class LocalizationStore;

// Stands where the wheel preview goes until it is built: the menu's items as
// plain buttons in sector order that select them, and buttons for adding an
// item, the appearance panel and copying the style, where the editor offers
// them. It uses the preview's inputs and nothing else.
class MenuPreviewPlaceholder final : public SettingsPane {
    Q_OBJECT
public:
    MenuPreviewPlaceholder(MenuPreviewInputs inputs, LocalizationStore& localizer, QWidget* parent = nullptr);

    void refresh() override;

    // The item buttons, in sector order.
    const std::vector<QAbstractButton*>& itemButtons() const { return itemButtons_; }
    DSFieldButton* addButton() const { return addButton_; }

private:
    void rebuildItems();

    MenuPreviewInputs inputs_;
    LocalizationStore& localizer_;
    DSFieldButton* addButton_ = nullptr;
    QVBoxLayout* itemsLayout_;
    std::vector<QAbstractButton*> itemButtons_;
    std::vector<OrbikItem> shownItems_;
    std::optional<QUuid> shownSelection_;
};

}  // namespace quillet
