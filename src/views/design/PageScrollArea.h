#pragma once

#include <QSize>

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
// where the window is smaller than leastWindowContentSize(content).
QScrollArea* makeWindowScrollArea(QWidget* content);

// The least size a window's content is laid out at: its minimum size, and
// no less than its layout needs. Content whose panes scroll what they hold
// sets no minimum height of its own, and goes as low as the parts that stay
// in place, so that the window does not scroll beside its panes.
QSize leastWindowContentSize(const QWidget* content);

}  // namespace quillet
