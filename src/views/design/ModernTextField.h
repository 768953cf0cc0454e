#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "views/design/Binding.h"
#include "views/design/PlainTextFieldSetup.h"

namespace quillet {

class FieldClearButton;
class FocusTrackingTextField;
class HoverAnimation;
class LocalizationStore;

// The settings text field: a single line in the field chrome, 32 points high
// and as wide as offered, with a clear button while the bound text is not
// empty. `continuous` writes every edit to the binding; `onBlur` writes when
// editing ends (a click elsewhere, focus moving on, or Return, which calls
// `onSubmit` first). Call refresh() after changing the bound text from outside.
class ModernTextField final : public QWidget {
    Q_OBJECT
public:
    enum class UpdateMode { continuous, onBlur };

    // `localizer` names the clear button.
    ModernTextField(LocalizationStore& localizer, QString placeholder, Binding<QString> text,
                    UpdateMode updateMode = UpdateMode::continuous, std::function<void()> onSubmit = nullptr,
                    QWidget* parent = nullptr);

    void refresh();
    // The text shown while the field is empty.
    void setPlaceholder(const QString& placeholder);

    bool isFocused() const { return focused_; }
    bool isHovered() const;
    FocusTrackingTextField* textField() const { return field_; }
    FieldClearButton* clearButton() const { return clearButton_; }
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PlainTextFieldSetup makeInputs();

    QString placeholder_;
    Binding<QString> text_;
    UpdateMode updateMode_;
    std::function<void()> onSubmit_;
    bool focused_ = false;
    HoverAnimation* hover_;
    FocusTrackingTextField* field_;
    FieldClearButton* clearButton_;
};

}  // namespace quillet
