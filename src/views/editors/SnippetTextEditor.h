#pragma once

#include <QString>
#include <QWidget>

#include "views/design/Binding.h"

namespace quillet {

class HoverAnimation;
class SnippetEditingTextView;

// The multi-line plain-text field of a snippet: the look of the settings
// fields around a scrolling text view, with a placeholder while it is empty
// and idle. Every keystroke reaches `text`; Tab and Return go into the text.
// Call refresh() after changing the bound text from outside: an equal text
// leaves the caret alone.
class SnippetTextEditor final : public QWidget {
    Q_OBJECT
public:
    SnippetTextEditor(QString placeholder, Binding<QString> text, QWidget* parent = nullptr);

    void refresh();

    bool isFocused() const { return focused_; }
    bool showsPlaceholder() const;
    SnippetEditingTextView* textView() const { return textView_; }
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setFocused(bool focused);
    void showText(const QString& text);

    QString placeholder_;
    Binding<QString> text_;
    bool focused_ = false;
    bool applying_ = false;
    HoverAnimation* hover_;
    SnippetEditingTextView* textView_;
};

}  // namespace quillet
