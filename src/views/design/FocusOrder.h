#pragma once

#include <vector>

class QWidget;

namespace quillet {

// The order in which Tab walks the controls of a view: as a reader meets
// them, whatever order they were made in. Among the children of one
// container, those whose controls share a band of height form a row, read
// from the leading edge (the right in a mirrored layout); rows are read top
// to bottom, and each child's own controls are read whole before the next
// child's.
namespace FocusOrder {

// The controls under `root` that Tab stops at, in that order: shown,
// enabled, and taking the focus by Tab. `current`, when given, is placed
// among them even if Tab alone would not stop there (a list row the arrow
// keys moved to, a control being hidden with the focus), so that the walk
// can go on from it.
std::vector<QWidget*> tabStops(QWidget* root, QWidget* current = nullptr);

// The stop after `current` (before it when `forward` is false), going round
// at the ends; from `root` itself or from outside it, the first (or last)
// stop. A `current` being hidden with the focus goes on from where it was.
// Null when there is none.
QWidget* next(QWidget* root, QWidget* current, bool forward);

}  // namespace FocusOrder

}  // namespace quillet
