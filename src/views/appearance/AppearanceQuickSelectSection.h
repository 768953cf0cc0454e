#pragma once

#include "views/appearance/AppearancePanelSection.h"

namespace quillet {

class AppearanceColorWell;

// How the quick-select key labels are drawn: size, left and right inset,
// opacity and colour.
class AppearanceQuickSelectSection final : public AppearancePanelSection {
    Q_OBJECT
public:
    AppearanceQuickSelectSection(Edited edited, LocalizationStore& localizer, QWidget* parent = nullptr);

    AppearanceColorWell* colorWell() const { return colorWell_; }

private:
    AppearanceColorWell* colorWell_;
};

}  // namespace quillet
