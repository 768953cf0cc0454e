#pragma once

#include "views/appearance/AppearancePanelSection.h"

namespace quillet {

// The ring's scale, diameter, inner radius, icon distance, icon size and
// rotation.
class AppearanceShapeSection final : public AppearancePanelSection {
    Q_OBJECT
public:
    AppearanceShapeSection(Edited edited, LocalizationStore& localizer, QWidget* parent = nullptr);
};

}  // namespace quillet
