#pragma once

namespace quillet {

// The wheel preview as a screen reader meets it: the canvas with a button for
// the hub and one for each sector it can select, each pressed as a click on
// it would be, and focused where the keyboard is (see
// MenuPreviewWheelCanvas::accessibleParts).
namespace MenuPreviewWheelAccessible {

// Makes Qt describe every wheel canvas this way; once is enough.
void install();

}  // namespace MenuPreviewWheelAccessible

}  // namespace quillet
