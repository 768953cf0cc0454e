#pragma once

#include <optional>

#include <QString>

#include "views/design/Binding.h"
#include "views/editors/IconPickerPanels.h"

namespace quillet {

class LocalizationStore;

// The picker's own state: every new picker starts with these values and
// keeps them while it is shown, across switches between its tabs.
struct IconPickerState {
    int mode = 2;  // the raw value of the tab shown: the application tab
    QString searchText;
    QString emojiInput;
    QString textInput;
    int emojiCategoryIndex = 0;
    std::optional<int> sfCategoryIndex;  // none: all symbol categories
    bool isEmojiInputFocused = false;
    bool isSearchFocused = false;

    bool operator==(const IconPickerState&) const = default;
};

// What the picker hands each of its tabs. Writing `selectedIcon` reaches the
// owner at once and brings the whole picker up to date.
struct IconPickerContext {
    Binding<QString> selectedIcon;
    std::optional<QString> launchAppId;
    IconPickerState* state;
    IconPickerPanels panels;
    // The texts of the window the picker opens from.
    LocalizationStore* localizer;
};

}  // namespace quillet
