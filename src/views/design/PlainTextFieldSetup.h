#pragma once

#include <functional>
#include <optional>

#include <QFont>
#include <QString>

#include "views/design/Binding.h"

class QWidget;

namespace quillet {

class FocusTrackingTextField;

// What a borderless single-line text field shows and reports, so that the
// design system can draw its own chrome around it. The owner keeps the state
// and calls update() whenever it changes.
struct PlainTextFieldSetup {
    Binding<QString> text;  // the committed value
    QString placeholder;    // shown while empty and not focused
    Binding<bool> isFocused;  // written by the field
    bool commitsOnBlur = false;  // false: every edit reaches `text` at once
    std::optional<Binding<bool>> requestFocus = std::nullopt;  // true: take focus, then reset
    std::optional<QFont> controlFont = std::nullopt;  // none: the 13-point system font
    std::function<void()> onSubmit = nullptr;         // Return was pressed
    std::function<void()> onResignFocus = nullptr;    // after focus was given up

    // A new field showing the current text.
    FocusTrackingTextField* makeField(QWidget* parent = nullptr) const;

    // Brings `field` up to date: callbacks, font, focus request, text (an
    // outside value is ignored while the user edits, unless it is empty) and
    // placeholder (only applied while not editing).
    void update(FocusTrackingTextField& field) const;
};

}  // namespace quillet
