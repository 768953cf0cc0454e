#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QWindow;

namespace quillet {

// Keeps each window of the program that has a frame in step with GNOME's
// window manager, mutter, and has mutter take in the window whole once it
// has drawn the window's last frame.
//
// Mutter draws every window to the screen itself, from the X server's damage
// reports, which it asks for as a bounding box: damage inside the box last
// reported and not yet taken in is not reported again. A busy mutter at
// times leaves such a box standing over a window's contents; what the window
// draws there afterwards never reaches the screen, however often mutter
// draws the screen over, until damage outside the box comes: the window's
// frame, which mutter draws round the contents, redrawn. So each window
// keeps the frame counter mutter watches (the second counter of
// _NET_WM_SYNC_REQUEST_COUNTER: odd while a frame is being drawn, even once
// it is whole), and when mutter tells that it has drawn the window's last
// frame (_NET_WM_FRAME_DRAWN), the window's title is told again, unchanged:
// mutter redraws the frame, and takes in all the window holds. That is
// paced by mutter, however far behind it is, and needs no timer.
//
// Only under mutter (GNOME Shell included), by the name of the window
// manager, and only as a window draws: nothing is sent while it is idle.
class X11FrameSync final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches every window of the application from now on.
    static void install();

    // Whether the window manager named `name` (its check window's
    // _NET_WM_NAME) keeps windows in step with its frames this way.
    static bool keepsFramesInStep(const QString& name);

    // The frame counter of `window`, 0 when it keeps none.
    static unsigned long counterOf(const QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit X11FrameSync(QObject* parent);
    ~X11FrameSync() override;

    struct Counter {
        unsigned long id = 0;
        // Last set; odd while a frame is being drawn.
        qint64 value = 0;
        // What the window manager asked the counter to reach at the end of
        // the next frame (as it resizes the window), 0 when nothing is asked.
        qint64 asked = 0;
        bool endQueued = false;
        // Mutter is yet to be nudged once it has drawn the last frame.
        bool nudgeWhenDrawn = false;
    };

    void windowCreated(QWindow* window);
    void windowGoes(QWindow* window);
    void beginFrame(unsigned long window);
    void endFrame(unsigned long window);
    void set(const Counter& counter) const;
    void frameDrawn(unsigned long window, qint64 value);

    // By the X window they belong to.
    QHash<unsigned long, Counter> counters_;
    // The program's display connection, in Xlib's terms.
    void* display_ = nullptr;
    unsigned long protocolsAtom_ = 0, syncRequestAtom_ = 0, frameDrawnAtom_ = 0, frameTimingsAtom_ = 0,
                  netWmNameAtom_ = 0, utf8StringAtom_ = 0, syncRequestCounterAtom_ = 0;
};

}  // namespace quillet
