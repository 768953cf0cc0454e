#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include "platform/Scheduler.h"

class QScrollArea;
class QWidget;

namespace quillet {

// `wanted` no larger than `usableArea` leaves beside a window's `frame` (its
// title bar and borders). Content of `contentSize` that then scrolls one way
// is given room for the scroll bar, `scrollBarExtent` wide, the other way,
// where the screen has it.
QSizeF cappedToScreen(QSizeF wanted, QSizeF contentSize, const QRectF& usableArea, const QMarginsF& frame,
                      double scrollBarExtent);

// Keeps a window of fixed size, whose content scrolls in `content`, fitted
// to its screen: again whenever the screen changes its size, its panels or
// its scale while the window shows, once its window manager has framed it
// and whenever it moves. A window resized to fit is moved as little as needed
// to lie on the screen whole, frame and all. It lives as long as the window.
class ScreenFittedWindow final : public QObject {
    Q_OBJECT
public:
    // The window's fixed size on a screen with `usableArea` (none without a
    // screen), beside the window's `frame`, with scroll bars `scrollBarExtent`
    // wide.
    using SizeFor = std::function<QSize(const std::optional<QRectF>& usableArea, const QMarginsF& frame,
                                        int scrollBarExtent)>;
    // Where windows may go on the screen the window is on.
    using UsableArea = std::function<std::optional<QRectF>(const QWidget& window)>;

    ScreenFittedWindow(QWidget* window, QScrollArea* content, std::shared_ptr<Scheduler> scheduler, SizeFor sizeFor,
                       UsableArea usableArea = qtScreenArea);

    // The window's screen as Qt has it, else the primary one.
    static std::optional<QRectF> qtScreenArea(const QWidget& window);

    std::optional<QRectF> usableArea() const { return usableArea_(*window_); }
    // The window at its fixed size on its screen as the screen is now, and
    // after a change of the screen's scale the window in the server too,
    // painted anew.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitFixedSize();
    // A frame that leaves the content less room than it was given fits the
    // window to the screen again.
    void fitFrame();
    void screenChanged();

    QPointer<QWidget> window_;
    QPointer<QScrollArea> content_;
    std::shared_ptr<Scheduler> scheduler_;
    SizeFor sizeFor_;
    UsableArea usableArea_;
    // The scale of the screen when the window was last laid out.
    double laidOutScale_ = 1;
    bool screenChangePosted_ = false;
};

}  // namespace quillet
