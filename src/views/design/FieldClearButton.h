#pragma once

#include <functional>

#include "views/design/GlyphButton.h"

namespace quillet {

// The small round clear button of fields: an "xmark" whose circle darkens at
// once under the pointer. Its accessible name is the interface text "Reset";
// it has no tooltip.
class FieldClearButton final : public GlyphButton {
    Q_OBJECT
public:
    explicit FieldClearButton(std::function<void()> action, QWidget* parent = nullptr);
};

}  // namespace quillet
