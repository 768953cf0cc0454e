#pragma once

class QScrollArea;
class QWidget;

namespace quillet {

// A page that scrolls up and down inside a settings pane: no frame, no
// horizontal scrolling, the pane's canvas showing through, and no Tab stop
// of its own (the page scrolls to whatever control the keyboard reaches).
// `content`, when given, becomes the page and lets the canvas through too.
QScrollArea* makePageScrollArea(QWidget* content = nullptr);

// The same around the whole content of a window that may be smaller than
// it, on a small screen or one scaled up: it scrolls sideways too, and only
// where the window is smaller than the content's minimum size.
QScrollArea* makeWindowScrollArea(QWidget* content);

}  // namespace quillet
