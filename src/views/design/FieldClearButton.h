#pragma once

#include <functional>

#include "views/design/GlyphButton.h"

namespace quillet {

class LocalizationStore;

// The small round clear button of fields: an "xmark" whose circle darkens at
// once under the pointer. Its accessible name is the interface text "Reset"
// of its window's language; it has no tooltip.
class FieldClearButton final : public GlyphButton {
    Q_OBJECT
public:
    FieldClearButton(LocalizationStore& localizer, std::function<void()> action, QWidget* parent = nullptr);
};

}  // namespace quillet
