#pragma once

#include <functional>

#include "views/design/GlyphButton.h"

namespace quillet {

class LocalizationStore;

// The round close button of slide-in panels: an "xmark" that brightens under
// the pointer over 0.1 s. Its tooltip and accessible name are the interface
// text "Close" in the current language of its window.
class PanelCloseButton final : public GlyphButton {
    Q_OBJECT
public:
    PanelCloseButton(LocalizationStore& localizer, std::function<void()> action, QWidget* parent = nullptr);

private:
    void retranslate();

    LocalizationStore& localizer_;
};

}  // namespace quillet
