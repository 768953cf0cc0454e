/*
 * Shows a snippet in a popover whose controller is built on the first show() and then reused. The
 * anchor is asked for at each show().
 */
#include "app/SnippetBubble.h"

#include <QWidget>

#include "views/pie/SnippetPreviewBadge.h"
#include "views/pie/SnippetPreviewPopoverController.h"

namespace quillet {

SnippetBubble::SnippetBubble(std::function<const QSystemTrayIcon*()> anchor) : anchor_(std::move(anchor)) {}

// Defined here, where the controller's type is complete for the unique_ptr.
SnippetBubble::~SnippetBubble() = default;

void SnippetBubble::show(const QString& text, const QString& caption) {
    if (!bubble_) bubble_ = std::make_unique<SnippetPreviewPopoverController>();
    bubble_->show(text, caption, anchor_());
}

void SnippetBubble::hide() {
    if (bubble_) bubble_->hide();
}

}  // namespace quillet
