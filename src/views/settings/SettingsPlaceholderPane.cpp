/*
 * Shows one line of text, asked anew from a function at each refresh. The constructor with a close
 * button runs the plain one first and adds a header to its layout.
 */
#include "views/settings/SettingsPlaceholderPane.h"

#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/PanelHeader.h"

namespace quillet {

SettingsPlaceholderPane::SettingsPlaceholderPane(std::function<QString()> title, QWidget* parent)
    : SettingsPane(parent), title_(std::move(title)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    label_ = new DSLabel({}, DS::Typography::bodyEmphasized(), &SystemColors::tertiaryLabel);
    // Equal stretches above and below keep the label at mid-height.
    layout->addStretch(1);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    refresh();
}

SettingsPlaceholderPane::SettingsPlaceholderPane(std::function<QString()> title, LocalizationStore& localizer,
                                                 std::function<void()> onClose, QWidget* parent)
    : SettingsPlaceholderPane(std::move(title), parent) {
    // The cast holds because the plain constructor has set a QVBoxLayout; index 0 puts the header
    // above the upper stretch.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, new PanelHeader({}, localizer, std::move(onClose)));
}

// Gives the text last shown, which may lag behind the function until the next refresh.
QString SettingsPlaceholderPane::title() const { return label_->text(); }

void SettingsPlaceholderPane::refresh() { label_->setText(title_ ? title_() : QString()); }

}  // namespace quillet
