/*
 * Builds the header and rows of a panel section and keeps them in step with the menu. The make
 * functions create a row, record it with its label key and return it unplaced, and the subclass
 * adds it to column(). refresh() walks those records, so a row made any other way is not reached
 * by it. The label keys are kept because the texts must be looked up again when the language
 * changes.
 */
#include "views/appearance/AppearancePanelSection.h"

#include <QVBoxLayout>

#include "services/l10n/LocalizationStore.h"
#include "views/appearance/AppearanceControlRow.h"
#include "views/appearance/SteppedSliderRow.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSSectionHeader.h"

namespace quillet {

AppearancePanelSection::AppearancePanelSection(L10nKey title, double topInset, Edited edited,
                                               LocalizationStore& localizer, QWidget* parent)
    : QWidget(parent),
      menu_(std::move(edited.menu)),
      localizer_(localizer),
      holdSaves_(std::move(edited.holdSaves)),
      title_(title),
      header_(new DSSectionHeader(localizer.text(title), topInset)),
      column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(DS::Metrics::spacingM);
    column_->addWidget(header_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

SteppedSliderRow* AppearancePanelSection::makeSliderRow(const AppearancePanelSliderRow& row) {
    // The lambdas hold a copy of the binding and compute range and step from the menu as it is at
    // each call, so a limit that depends on another field follows that field.
    const Binding<Orbik> menu = menu_;
    SteppedSliderRow::Inputs inputs{
        localizer_.text(row.label),
        row.icon,
        menuValue<double>(row.read, row.write),
        [menu, range = row.range] { return range(menu.get()); },
        [menu, step = row.step] { return step(menu.get()); },
        row.converter,
        row.unitSuffix,
        holdSaves_,
    };
    auto* widget = new SteppedSliderRow(std::move(inputs));
    sliderRows_.emplace_back(widget, row.label);
    return widget;
}

AppearanceControlRow* AppearancePanelSection::makeControlRow(L10nKey label, const QString& icon, QWidget* control) {
    auto* widget = new AppearanceControlRow(localizer_.text(label), icon, control);
    controlRows_.emplace_back(widget, label);
    return widget;
}

// The rows come in the order they were made, which is the order shown only while subclasses place
// each row as they make it.
std::vector<SteppedSliderRow*> AppearancePanelSection::sliderRows() const {
    std::vector<SteppedSliderRow*> rows;
    for (const auto& [row, label] : sliderRows_) rows.push_back(row);
    return rows;
}

void AppearancePanelSection::refresh() {
    header_->titleLabel()->setText(localizer_.text(title_));
    for (const auto& [row, label] : sliderRows_) {
        row->setLabel(localizer_.text(label));
        row->refresh();
    }
    for (const auto& [row, label] : controlRows_) {
        row->setLabel(localizer_.text(label));
        // The control is known here only as a QWidget, so it can be asked to repaint but not to
        // re-read anything.
        row->control()->update();
    }
}

}  // namespace quillet
