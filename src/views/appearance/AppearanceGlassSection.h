#pragma once

#include "views/appearance/AppearancePanelSection.h"

namespace quillet {

// The opacity of the glass tint. The glass variant has no control here and
// stays as stored.
class AppearanceGlassSection final : public AppearancePanelSection {
    Q_OBJECT
public:
    AppearanceGlassSection(Edited edited, LocalizationStore& localizer, QWidget* parent = nullptr);
};

}  // namespace quillet
