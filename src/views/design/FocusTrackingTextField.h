#pragma once

#include <QLineEdit>

#include "views/design/PlainTextFieldSetup.h"

namespace quillet {

// The borderless line edit behind PlainTextFieldSetup. It reports
// focus, hides the placeholder while focused, commits on every edit or only
// when editing ends, ends editing on Return and on a click anywhere outside
// it, and turns a select-all on focus into a caret at the end.
class FocusTrackingTextField final : public QLineEdit {
    Q_OBJECT
public:
    explicit FocusTrackingTextField(QWidget* parent = nullptr);

    // Takes the inputs' bindings and callbacks (not the text or the font).
    void setInputs(const PlainTextFieldSetup& inputs);

    // Whether the user is editing: between gaining and giving up focus.
    bool isEditing() const { return editing_; }
    bool hasClickMonitor() const { return clickMonitor_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleBecomeFirstResponder();
    void handleResignFirstResponder();
    void installClickMonitorIfNeeded();
    void removeClickMonitor();
    void collapseFullSelectionIfNeeded();
    void endEditing();
    void commit(const QString& value);

    PlainTextFieldSetup inputs_;
    bool editing_ = false;
    bool clickMonitor_ = false;
};

}  // namespace quillet
