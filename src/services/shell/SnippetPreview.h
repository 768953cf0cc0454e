#pragma once

#include <QString>

namespace quillet {

// The bubble under the status item that shows the snippet under the pointer.
class SnippetPreview {
public:
    virtual ~SnippetPreview() = default;
    virtual void show(const QString& text, const QString& caption) = 0;
    // Harmless when nothing is shown.
    virtual void hide() = 0;
};

}  // namespace quillet
