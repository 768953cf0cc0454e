#pragma once

#include <functional>

#include "views/panes/SettingsPane.h"

namespace quillet {

class DSFieldButton;
class DSLabel;
class LocalizationStore;

// The detail column when nothing is selected: a glyph in a soft halo,
// "Select or create a menu", and a "New menu" button that creates one.
// Its texts follow the interface language.
class EmptyDetailState final : public SettingsPane {
    Q_OBJECT
public:
    EmptyDetailState(LocalizationStore& localizer, std::function<void()> onNewMenu, QWidget* parent = nullptr);

    DSLabel* titleLabel() const { return title_; }
    DSFieldButton* newMenuButton() const { return button_; }

private:
    void retranslate();

    LocalizationStore& localizer_;
    DSLabel* title_;
    DSFieldButton* button_;
};

}  // namespace quillet
