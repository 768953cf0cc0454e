#pragma once

#include <vector>

class QScrollArea;
class QVBoxLayout;
class QWidget;

// The pieces of layout the icon picker's tabs share.
namespace quillet {

class PickerButton;

// A vertical scroll view of the picker around `content`, without a frame or
// a background of its own; `showsIndicators` keeps a scroll bar when the
// content is taller than the view.
QScrollArea* makePickerScrollArea(QWidget* content, bool showsIndicators);

// A column of category buttons, scrolling without a scroll bar and one Tab
// stop, then a divider, then `grid` taking the rest of the width.
QWidget* makeCategoryBrowser(const std::vector<PickerButton*>& buttons, QWidget* grid);

// `content` inside the padding of the picker's input rows.
QWidget* withInputPadding(QWidget* content);

// The layout of a tab made of rows (application, file): padded on every
// side, the rows spaced apart.
QVBoxLayout* makeRowsLayout(QWidget* tab);

}  // namespace quillet
