#pragma once

#include <memory>
#include <optional>

#include <QPointer>
#include <QRectF>
#include <QString>

#include "platform/Platform.h"
#include "platform/Scheduler.h"

class QSystemTrayIcon;
class QVariantAnimation;
class QWidget;

namespace quillet {

class SnippetPreviewBadge;

// Shows a snippet's text in a bubble just below the status icon, its tail
// pointing up at the icon, and fades it in and out. The panel is made on the
// first show and kept; it never takes the focus.
class SnippetPreviewPopoverController final {
public:
    SnippetPreviewPopoverController();
    explicit SnippetPreviewPopoverController(Platform platform);
    ~SnippetPreviewPopoverController();
    SnippetPreviewPopoverController(const SnippetPreviewPopoverController&) = delete;
    SnippetPreviewPopoverController& operator=(const SnippetPreviewPopoverController&) = delete;

    // Under the tray icon; where the tray does not tell its icon's place, near
    // the top edge of the pointer's screen.
    void show(const QString& text, const QString& caption, const QSystemTrayIcon* anchor);
    // `anchor` is the icon's rectangle in global coordinates, if known.
    void show(const QString& text, const QString& caption, std::optional<QRectF> anchor);
    void hide();

    QWidget* panel() const { return panel_; }
    SnippetPreviewBadge* badge() const { return badge_; }
    // The opacity the running fade is heading for.
    double targetOpacity() const { return targetOpacity_; }

private:
    void ensurePanel(const QString& text, const QString& caption);
    void fadeTo(double opacity, int milliseconds);
    QRectF anchorNearPointer() const;

    Platform platform_;
    QPointer<QWidget> panel_;
    QPointer<SnippetPreviewBadge> badge_;
    QPointer<QVariantAnimation> fade_;
    ScheduledTask orderOut_;
    double targetOpacity_ = 0;
};

}  // namespace quillet
