#pragma once

#include <QObject>

class QWidget;

namespace quillet {

// Hands a window's contents to the compositing manager once more after the
// window manager has redrawn the window's frame, for every window of the
// program that has one.
//
// A compositing window manager learns what a window drew from the X server's
// damage reports. Mutter asks for them as a bounding box, and its own frame
// (title bar and the one-pixel borders round the window) spans the whole
// window: while the frame it has just redrawn is not yet taken in, a frame
// the window draws lies inside that box, is not reported, and is then cleared
// with the frame's damage. Mutter goes on showing the window's former
// contents, whatever the window holds, until something else is drawn there.
// Frames are redrawn as the title changes (a language chosen) or the window
// is activated (a dialog over it closed), just as the window draws what that
// brought, and more often after a pop-up menu closed. So the contents go to
// the screen again after such a change, once the window manager has had
// ample time to take in its frame and once more later for a busy one; they
// are flushed, not drawn again.
class FrameRedrawCatchUp final : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on.
    static void install();

    // The flushes after a change, from it.
    static constexpr int firstFlushMs = 120;
    static constexpr int lastFlushMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameRedrawCatchUp(QObject* parent);
    static bool hasFrame(const QWidget* window);
    static void flush(QWidget* window);
};

}  // namespace quillet
