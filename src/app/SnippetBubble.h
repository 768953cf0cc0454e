#pragma once

#include <functional>
#include <memory>

#include "services/shell/SnippetPreview.h"

class QSystemTrayIcon;

namespace quillet {

class SnippetPreviewPopoverController;

// The snippet bubble under the tray icon, made on its first showing.
class SnippetBubble final : public SnippetPreview {
public:
    explicit SnippetBubble(std::function<const QSystemTrayIcon*()> anchor);
    ~SnippetBubble() override;

    void show(const QString& text, const QString& caption) override;
    void hide() override;

private:
    std::function<const QSystemTrayIcon*()> anchor_;
    std::unique_ptr<SnippetPreviewPopoverController> bubble_;
};

}  // namespace quillet
