#pragma once

#include <QWidget>

#include "views/editors/IconPickerContext.h"

namespace quillet {

class DSFieldButton;
class IconView;
class ModernTextField;

// The picker's text tab: a field and an "OK" button that makes the icon
// "text:" followed by the field's text exactly as typed, and, while the icon
// is a text, its preview. Typing alone changes nothing; each time the tab
// comes on screen with a text icon, the field shows that text.
class IconPickerTextTab final : public QWidget {
    Q_OBJECT
public:
    explicit IconPickerTextTab(IconPickerContext& context, QWidget* parent = nullptr);

    void refresh();
    void confirm();

    ModernTextField* field() const { return field_; }
    DSFieldButton* confirmButton() const { return confirmButton_; }
    // Shown only while the icon is a text.
    QWidget* preview() const { return preview_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    IconPickerContext& context_;
    ModernTextField* field_ = nullptr;
    DSFieldButton* confirmButton_ = nullptr;
    QWidget* preview_ = nullptr;
    IconView* previewIcon_ = nullptr;
};

}  // namespace quillet
