#pragma once

#include <functional>

#include <QPointer>

#include "views/design/GlyphButton.h"

namespace quillet {

class LocalizationStore;

// The small round clear button of fields: an "xmark" whose circle darkens at
// once under the pointer. A screen reader hears the interface text "Reset"
// of its window's language with the name of the field it clears ("Reset
// URL"), so that the clear buttons of several fields are told apart; it has
// no tooltip.
class FieldClearButton final : public GlyphButton {
    Q_OBJECT
public:
    FieldClearButton(LocalizationStore& localizer, std::function<void()> action, QWidget* parent = nullptr);

    // The field whose accessible name completes the button's.
    void setField(QWidget* field) { field_ = field; }
    QString accessibleText() const;

private:
    LocalizationStore& localizer_;
    QPointer<QWidget> field_;
};

}  // namespace quillet
