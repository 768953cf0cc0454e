#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "views/pie/SpeechBubbleShape.h"

namespace quillet {

// The snippet preview: a dark translucent speech bubble with a small cat head
// and an upper-case caption above at most six lines of the snippet's text.
class SnippetPreviewBadge final : public QWidget {
    Q_OBJECT
public:
    explicit SnippetPreviewBadge(QWidget* parent = nullptr);

    void setContent(const QString& text, const QString& caption, std::optional<BubbleTail> tail);

    QString text() const { return text_; }
    QString caption() const { return caption_; }
    std::optional<BubbleTail> tail() const { return tail_; }
    // Whether the desktop asks for less transparency, as it did when the
    // bubble was made; never passed by callers.
    bool reduceTransparency = false;

    // An em dash for a text with nothing but white space, else the text as stored.
    static QString displayedText(const QString& text);
    // The text's lines as drawn: wrapped, at most six, the sixth cut short.
    QStringList visibleLines() const;

    // The bubble's natural size: as wide as its content up to the maximum width.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    SpeechBubbleShape shape() const;

    QString text_;
    QString caption_;
    std::optional<BubbleTail> tail_;
};

}  // namespace quillet
