/*
 * Places one bubble panel under an anchor rectangle and runs its fades. show() measures the badge,
 * centres it on the anchor, keeps it on the screen and aims the tail back at the anchor; hide()
 * fades the panel out and posts a task that hides it at the end. `orderOut_` ties the two
 * together: while it is pending a fade-out is under way, and show() cancels it.
 */
#include "views/pie/SnippetPreviewPopoverController.h"

#include <algorithm>

#include <QSystemTrayIcon>
#include <QVariantAnimation>
#include <QWidget>

#include "platform/Screens.h"
#include "views/pie/OverlayPanel.h"
#include "views/pie/SnippetPreviewBadge.h"

namespace quillet {

namespace {

constexpr double gapBelowAnchor = 2;
constexpr double screenMargin = 8;
constexpr int fadeInMilliseconds = 120;
constexpr int fadeOutMilliseconds = 100;

BubbleTail topTail(double baseCenter) { return {BubbleTailSide::top, baseCenter, 7, 9}; }

}  // namespace

SnippetPreviewPopoverController::SnippetPreviewPopoverController()
    : SnippetPreviewPopoverController(Platform::shared()) {}

SnippetPreviewPopoverController::SnippetPreviewPopoverController(Platform platform)
    : platform_(std::move(platform)) {}

SnippetPreviewPopoverController::~SnippetPreviewPopoverController() {
    // The posted task captures `this`, so it must not outlive the controller. The badge and a
    // running fade are children of the panel and go with it.
    orderOut_.cancel();
    delete panel_;
}

void SnippetPreviewPopoverController::ensurePanel(const QString& text, const QString& caption) {
    if (panel_) return;
    auto* panel = new OverlayPanel(true);
    auto* badge = new SnippetPreviewBadge(panel);
    badge->setContent(text, caption, topTail(0));
    const QSize size = badge->sizeHint();
    badge->setGeometry(QRect(QPoint(0, 0), size));
    panel->setGeometry(QRect(QPoint(0, 0), size));
    panel->setWindowOpacity(0);
    panel_ = panel;
    badge_ = badge;
}

void SnippetPreviewPopoverController::show(const QString& text, const QString& caption,
                                           const QSystemTrayIcon* anchor) {
    std::optional<QRectF> rect;
    if (anchor && anchor->geometry().isValid() && !anchor->geometry().isEmpty()) rect = QRectF(anchor->geometry());
    show(text, caption, rect);
}

// Trays that do not tell where their icons are still get the bubble in a
// predictable place: at the pointer's x, under the top of its screen.
QRectF SnippetPreviewPopoverController::anchorNearPointer() const {
    if (!platform_.screens) return {};
    const QPointF pointer = platform_.screens->pointerLocation();
    const auto screen = platform_.screens->screenContaining(pointer);
    const double top = screen ? screen->visibleFrame.top() : 0;
    return QRectF(pointer.x(), top, 0, 0);
}

void SnippetPreviewPopoverController::show(const QString& text, const QString& caption,
                                           std::optional<QRectF> anchor) {
    const bool existed = panel_ != nullptr;
    ensurePanel(text, caption);
    if (!panel_ || !badge_) return;

    const QRectF a = anchor.value_or(anchorNearPointer());
    // The size depends on the tail's side and length but not on its base, so 0 will do until x is
    // settled.
    badge_->setContent(text, caption, topTail(0));
    const QSize size = badge_->sizeHint();
    const double w = size.width();
    const double h = size.height();
    double x = a.center().x() - w / 2;

    std::optional<ScreenInfo> screen;
    if (platform_.screens) {
        const auto screens = platform_.screens->screens();
        for (const ScreenInfo& candidate : screens) {
            // The pointer's anchor has no area and so intersects nothing; its centre is what finds
            // the screen.
            if (candidate.frame.intersects(a) || candidate.frame.contains(a.center())) {
                screen = candidate;
                break;
            }
        }
        if (!screen && !screens.empty()) screen = screens.front();
    }
    if (screen) {
        const double lo = screen->visibleFrame.left() + screenMargin;
        const double hi = screen->visibleFrame.right() - w - screenMargin;
        // A bubble too wide for the screen less both margins has `hi` below `lo` and stays centred
        // on the anchor.
        if (hi >= lo) x = std::min(std::max(x, lo), hi);
    }
    const double y = a.bottom() + gapBelowAnchor;
    panel_->setGeometry(QRectF(x, y, w, h).toRect());
    badge_->setGeometry(QRect(QPoint(0, 0), size));
    // Badge coordinates: with the anchor's centre at 1850 and a width of 200, x starts at 1750; a
    // `hi` of 1712 moves it left, and the base becomes 138.
    badge_->setContent(text, caption, topTail(a.center().x() - x));

    const bool fadingOut = orderOut_ && !orderOut_.isCancelled();
    // Already shown or fading in: the new text and place are enough, and a running fade goes on.
    if (existed && panel_->isVisible() && !fadingOut) return;
    // Shown again while fading out: the bubble comes back instead of vanishing
    // when the fade-out ends.
    orderOut_.cancel();
    orderOut_ = {};
    if (!panel_->isVisible()) {
        panel_->setWindowOpacity(0);
        panel_->show();
        panel_->raise();
    }
    fadeTo(1, fadeInMilliseconds);
}

void SnippetPreviewPopoverController::hide() {
    if (!panel_ || !panel_->isVisible()) return;
    fadeTo(0, fadeOutMilliseconds);
    orderOut_.cancel();
    QPointer<QWidget> panel = panel_;
    // The delay is in seconds, 0.1 here, and matches the fade's length, so the panel is hidden
    // about when it has become transparent.
    orderOut_ = platform_.scheduler->postAfter(fadeOutMilliseconds / 1000.0, [this, panel] {
        // Cleared so that the next show() does not take a finished fade-out for a running one.
        orderOut_ = {};
        if (panel) panel->hide();
    });
}

void SnippetPreviewPopoverController::fadeTo(double opacity, int milliseconds) {
    targetOpacity_ = opacity;
    // Two fades at once would both set the opacity. The new one starts from the present value, so
    // a fade-out caught at 0.4 returns from 0.4 to 1.
    if (fade_) fade_->stop();
    auto* fade = new QVariantAnimation(panel_);
    fade->setStartValue(panel_->windowOpacity());
    fade->setEndValue(opacity);
    fade->setDuration(milliseconds);
    QPointer<QWidget> panel = panel_;
    QObject::connect(fade, &QVariantAnimation::valueChanged, panel_, [panel](const QVariant& value) {
        if (panel) panel->setWindowOpacity(value.toDouble());
    });
    fade_ = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace quillet
