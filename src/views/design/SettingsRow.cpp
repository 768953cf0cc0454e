/*
 * Builds a row from two nested layouts, a column of texts and the control beside it, and hands the
 * outer one to a NarrowStacking that decides between side by side and stacked.
 */
#include "views/design/SettingsRow.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/NarrowStacking.h"

namespace quillet {

SettingsRow::SettingsRow(const QString& title, std::optional<QString> subtitle, QWidget* trailing, QWidget* parent)
    : QWidget(parent), trailing_(trailing) {
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(DS::Metrics::spacingXXS);
    title_ = new DSLabel(title, DS::Typography::body(), &SystemColors::primaryLabel);
    texts->addWidget(title_);
    if (subtitle) {
        subtitle_ = new DSLabel(*subtitle, DS::Typography::label(), &SystemColors::secondaryLabel);
        subtitle_->setWordWrap(true);
        texts->addWidget(subtitle_);
    }

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(DS::Metrics::spacingL);
    // The stretch of 1 against the control's 0 gives spare width to the texts, which keeps the
    // control at the far end.
    row->addLayout(texts, 1);
    if (trailing_) {
        row->addWidget(trailing_, 0, Qt::AlignVCenter);
        // Too narrow for both on one line, the control goes below the title.
        new NarrowStacking(
            this, row,
            [this] {
                // A title 100 wide and a control 60 wide need 160 plus the spacing. The minimum
                // width counts too, as it can exceed the hint.
                return title_->sizeHint().width() + DS::Metrics::spacingL +
                       std::max(trailing_->sizeHint().width(), trailing_->minimumWidth());
            },
            [this, row](bool stacked) { row->setAlignment(trailing_, stacked ? Qt::AlignLeft : Qt::AlignVCenter); });
    }
    setMinimumHeight(DS::Metrics::controlHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

}  // namespace quillet
