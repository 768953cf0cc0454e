/*
 * Lets a short text serve as the icon. Typing goes into the shared state's textInput and only
 * updates the button; confirm() puts the prefix before that text and writes it through the
 * context's binding, which in the picker leads back to refresh() and so to the preview. In the
 * other direction, showEvent() strips the prefix from a text icon and puts the rest into the
 * field. The typed text and the chosen icon can therefore differ until confirm() runs.
 */
#include "views/editors/IconPickerTextTab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "models/IconString.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSIconPicker.h"
#include "views/design/DSLabel.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/IconView.h"
#include "views/design/ModernTextField.h"
#include "views/design/RoundedBox.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

}  // namespace

IconPickerTextTab::IconPickerTextTab(IconPickerContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    IconPickerState& state = *context_.state;
    const QString caption = context_.localizer->text(L10nKey::textInsteadOfIcon);

    auto* input = new QWidget;
    auto* inputLayout = new QVBoxLayout(input);
    const int padding = int(contentPadding);
    inputLayout->setContentsMargins(padding, padding, padding, 0);
    inputLayout->setSpacing(int(rowSpacing));
    inputLayout->addWidget(new DSLabel(caption, DS::Typography::label(), SystemColors::secondaryLabel));
    auto* fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(int(rowSpacing));
    field_ = new ModernTextField(*context_.localizer, context_.localizer->text(L10nKey::enterIconTextPlaceholder),
                                 Binding<QString>{[&state] { return state.textInput; },
                                                  [this, &state](const QString& text) {
                                                      // Stored before refresh(), which reads textInput to
                                                      // enable or disable the button.
                                                      state.textInput = text;
                                                      refresh();
                                                  }});
    field_->textField()->setAccessibleName(caption);
    fieldRow->addWidget(field_, 1);
    // "OK" in every language.
    confirmButton_ = new DSFieldButton(QStringLiteral("OK"));
    confirmButton_->setAccessibleName(QStringLiteral("OK"));
    connect(confirmButton_, &QAbstractButton::clicked, this, [this] { confirm(); });
    fieldRow->addWidget(confirmButton_);
    inputLayout->addLayout(fieldRow);

    preview_ = new QWidget;
    auto* previewLayout = new QVBoxLayout(preview_);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(int(rowSpacing));
    auto* previewCaption = new DSLabel(context_.localizer->text(L10nKey::previewLabel),
                                       DS::Typography::caption(), SystemColors::tertiaryLabel);
    previewCaption->setUpperCase(true);
    previewLayout->addWidget(previewCaption, 0, Qt::AlignHCenter);
    auto* frame = new RoundedBox(textPreviewCornerRadius, DS::Colors::elevatedFill);
    frame->setFixedSize(int(textPreviewFrame), int(textPreviewFrame));
    // The view gets a finished colour, not the colour function the labels are given, so
    // changeEvent() has to pass a new one when the palette changes.
    previewIcon_ = new IconView(QString(), textPreviewIcon, SystemColors::primaryLabel(palette()));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(previewIcon_, 0, Qt::AlignCenter);
    previewLayout->addWidget(frame, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(contentSpacing));
    layout->addWidget(input);
    layout->addWidget(preview_);
    // Takes the spare height, so the input stays at the top whether or not the preview is visible.
    layout->addStretch(1);
    refresh();
}

void IconPickerTextTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QString icon = context_.selectedIcon.get();
    // For the icon "text:Hi" the field gets "Hi". Another kind of icon leaves textInput alone, so
    // a text typed but not confirmed is still there when the tab comes back.
    if (icon.startsWith(IconString::textPrefix)) {
        context_.state->textInput = icon.mid(IconString::textPrefix.size());
        // The state was changed without the field's knowledge, so the field has to read its
        // binding again.
        field_->refresh();
    }
    refresh();
}

void IconPickerTextTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) previewIcon_->setColor(SystemColors::primaryLabel(palette()));
}

void IconPickerTextTab::confirm() {
    const QString text = context_.state->textInput;
    // The button is disabled for an empty input, but confirm() is public and can be called without
    // it; this keeps a bare prefix from becoming the icon.
    if (text.isEmpty()) return;
    // Exactly as typed: spaces at either end, or only spaces, are kept.
    context_.selectedIcon.set(IconString::textPrefix + text);
}

void IconPickerTextTab::refresh() {
    confirmButton_->setEnabled(!context_.state->textInput.isEmpty());
    const QString icon = context_.selectedIcon.get();
    // The preview follows the chosen icon, not the field: after typing "Hi" over the icon
    // "text:Ok" it still shows "Ok" until confirm().
    const bool isText = icon.startsWith(IconString::textPrefix);
    preview_->setVisible(isText);
    if (isText) previewIcon_->setIcon(icon);
}

}  // namespace quillet
