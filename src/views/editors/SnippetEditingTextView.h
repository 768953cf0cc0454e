#pragma once

#include <functional>

#include <QPlainTextEdit>

namespace quillet {

// The text view inside the snippet editor. Plain text only: pasted rich text
// arrives as its plain text. It reports gaining and giving up the keyboard
// focus, shows the pointing hand while idle and the I-beam while editing,
// and while editing ends the editing at a left or right click anywhere
// outside itself (scroll bar included in itself), letting the click through.
class SnippetEditingTextView final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SnippetEditingTextView(QWidget* parent = nullptr);

    std::function<void(bool focused)> onFocusChange;

    bool isEditing() const { return editing_; }
    bool hasClickMonitor() const { return clickMonitor_; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setEditing(bool editing);

    bool editing_ = false;
    bool clickMonitor_ = false;
};

}  // namespace quillet
