#pragma once

#include <vector>

class QScrollArea;
class QWidget;

namespace quillet {

class PickerButton;

// A vertical scroll view of the picker around `content`, without a frame or
// a background of its own; `showsIndicators` keeps a scroll bar when the
// content is taller than the view.
QScrollArea* makePickerScrollArea(QWidget* content, bool showsIndicators);

// The narrow column of category buttons beside a grid, scrolling without a
// scroll bar when the buttons are more than fit.
QScrollArea* makeCategoryColumn(const std::vector<PickerButton*>& buttons);

}  // namespace quillet
