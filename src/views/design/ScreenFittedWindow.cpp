#include "views/design/ScreenFittedWindow.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

namespace quillet {

namespace {

// As the server has them now: the widget's own copy lags behind a change of
// scale. The server's frame is in device pixels, which Qt rounds to whole
// points: at a scale above 1 a border thinner than half a point (openbox's
// one pixel at thrice the scale) comes as none, and the window would
// overlap the screen's edge by it. A point more on each side covers what the
// rounding takes.
QMargins serverFrame(const QWindow* native) {
    if (!native) return {};
    const QMargins frame = native->frameMargins();
    return native->devicePixelRatio() > 1 ? frame + QMargins(1, 1, 1, 1) : frame;
}

}  // namespace

QSizeF cappedToScreen(QSizeF wanted, QSizeF contentSize, const QRectF& usableArea, const QMarginsF& frame,
                      double scrollBarExtent) {
    const QSizeF room = usableArea.marginsRemoved(frame).size();
    QSizeF size = wanted.boundedTo(room);
    if (size.height() < contentSize.height())
        size.setWidth(std::min(std::max(size.width(), contentSize.width() + scrollBarExtent), room.width()));
    if (size.width() < contentSize.width())
        size.setHeight(std::min(std::max(size.height(), contentSize.height() + scrollBarExtent), room.height()));
    return size;
}

ScreenFittedWindow::ScreenFittedWindow(QWidget* window, QScrollArea* content, std::shared_ptr<Scheduler> scheduler,
                                       SizeFor sizeFor, UsableArea usableArea)
    : QObject(window),
      window_(window),
      content_(content),
      scheduler_(std::move(scheduler)),
      sizeFor_(std::move(sizeFor)),
      usableArea_(std::move(usableArea)) {
    const auto followScreen = [this](QScreen* changing) {
        connect(changing, &QScreen::geometryChanged, this, &ScreenFittedWindow::screenChanged);
        connect(changing, &QScreen::availableGeometryChanged, this, &ScreenFittedWindow::screenChanged);
        connect(changing, &QScreen::logicalDotsPerInchChanged, this, &ScreenFittedWindow::screenChanged);
    };
    for (QScreen* each : QGuiApplication::screens()) followScreen(each);
    connect(qApp, &QGuiApplication::screenAdded, this, followScreen);
    window->installEventFilter(this);
}

std::optional<QRectF> ScreenFittedWindow::qtScreenArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    return QRectF(screen->availableGeometry());
}

void ScreenFittedWindow::fitFixedSize() {
    const std::optional<QRectF> area = usableArea();
    const QMargins frame = serverFrame(window_->windowHandle());
    const QSize size = sizeFor_(area, QMarginsF(frame), content_ ? content_->verticalScrollBar()->sizeHint().width() : 0);
    if (window_->minimumSize() == size && window_->maximumSize() == size && window_->size() == size) return;
    const bool resized = window_->size() != size;
    window_->setFixedSize(size);
    if (!resized || !area) return;
    const QRect onArea = area->toAlignedRect().marginsRemoved(frame);
    const QRect placed = window_->geometry();
    const QPoint onScreen(
        std::clamp(placed.left(), onArea.left(), std::max(onArea.left(), onArea.right() + 1 - placed.width())),
        std::clamp(placed.top(), onArea.top(), std::max(onArea.top(), onArea.bottom() + 1 - placed.height())));
    if (onScreen != placed.topLeft()) window_->setGeometry(QRect(onScreen, size));
}

void ScreenFittedWindow::fit() {
    if (!window_) return;
    QWindow* native = window_->windowHandle();
    const bool rescaled = native && window_->testAttribute(Qt::WA_WState_Created) &&
                          native->devicePixelRatio() != laidOutScale_;
    if (rescaled) {
        // Qt gives a shown window the screen's new scale without telling its
        // widgets: the window keeps its old size and place in the server, and
        // its size hints in the old scale's pixels, which the server keeps
        // until they change. The widget takes the place the server shows,
        // and the hints are sent anew.
        laidOutScale_ = native->devicePixelRatio();
        window_->setGeometry(QRect(native->geometry().topLeft(), window_->size()));
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    fitFixedSize();
    if (!rescaled) return;
    // The size the widget had may be the one it has at the new scale too:
    // the server is told all the same.
    if (native->geometry().size() != window_->size()) native->resize(window_->size());
    window_->update();
}

void ScreenFittedWindow::fitFrame() {
    const std::optional<QRectF> area = usableArea();
    const QWindow* native = window_->windowHandle();
    if (!area || !native) return;
    const QSize room = area->toAlignedRect().size();
    const QSize framed = window_->geometry().marginsAdded(serverFrame(native)).size();
    if (framed.width() > room.width() || framed.height() > room.height()) fit();
}

void ScreenFittedWindow::screenChanged() {
    if (!window_ || !window_->isVisible() || screenChangePosted_) return;
    // Once the screen's changes, which come one signal at a time, are all in.
    screenChangePosted_ = true;
    QPointer<ScreenFittedWindow> self(this);
    scheduler_->post([self] {
        if (!self) return;
        self->screenChangePosted_ = false;
        if (self->window_ && self->window_->isVisible()) self->fit();
    });
}

bool ScreenFittedWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window's own events reach here to its end: only these concern it.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::Move:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (!window_ || watched != window_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) laidOutScale_ = window_->devicePixelRatioF();
    else fitFrame();
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
