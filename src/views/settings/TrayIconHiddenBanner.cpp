#include "views/settings/TrayIconHiddenBanner.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/TrayIconStatus.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphLabel.h"
#include "views/design/NarrowStacking.h"
#include "views/settings/WrappedLabelHeight.h"

namespace quillet {

TrayIconHiddenBanner::TrayIconHiddenBanner(LocalizationStore& localizer, TrayIconStatus& status,
                                                 QWidget* parent)
    : QWidget(parent), localizer_(localizer), status_(status) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    setSideMargins(DS::Metrics::spacingL);

    box_ = new QWidget;
    outer->addWidget(box_);
    auto* row = new QHBoxLayout(box_);
    const int padding = DS::Metrics::cardPadding;
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(DS::Metrics::spacingM);

    symbol_ = GlyphLabel::symbol(QStringLiteral("menubar.arrow.up.rectangle"), DS::Metrics::warningBannerSymbolPoints,
                                 &SystemColors::systemOrange);
    row->addWidget(symbol_, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(DS::Metrics::spacingXXS);
    title_ = new DSLabel({}, DS::Typography::bodyEmphasized(), &SystemColors::primaryLabel);
    explanation_ = new DSLabel({}, DS::Typography::label(), &SystemColors::secondaryLabel);
    for (DSLabel* label : {title_, explanation_}) {
        label->setWordWrap(true);
        WrappedLabelHeight::follow(label);
    }
    texts->addWidget(title_);
    texts->addWidget(explanation_);
    auto* content = new QHBoxLayout;
    content->setSpacing(DS::Metrics::spacingM);
    content->addLayout(texts, 1);
    row->addLayout(content, 1);

    DSFieldButtonStyle prominent;
    prominent.isProminent = true;
    button_ = new DSFieldButton({}, prominent);
    // The explanation wraps; the button keeps its label whole.
    button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pointingHandCursor(button_);
    // The banner stays until the shell checks the icon again and finds it.
    connect(button_, &QAbstractButton::clicked, this, [] { TrayIconStatus::openPanelSettings(); });
    content->addWidget(button_, 0, Qt::AlignTop);
    // In a narrow column the text takes the width the symbol and the margins
    // leave, with the button below it, rather than going one word to a line
    // and taking the column's height. The symbol stays beside them: it is
    // what tells the notice for a warning, however long its words are.
    stacking_ = new NarrowStacking(
        this, content,
        [this] {
            return 2 * sideMargin_ + 2 * DS::Metrics::cardPadding + symbol_->sizeHint().width() +
                   2 * DS::Metrics::spacingM + DS::Metrics::warningBannerTextMinimumWidth +
                   button_->sizeHint().width();
        },
        [this, content](bool stacked) {
            content->setAlignment(button_, stacked ? Qt::AlignLeading : Qt::AlignTop);
            applyMargins();
        });

    connect(&status_, &TrayIconStatus::problemChanged, this, &TrayIconHiddenBanner::showProblem);
    connect(&localizer_, &LocalizationStore::languageChanged, this, &TrayIconHiddenBanner::showProblem);
    showProblem();
}

void TrayIconHiddenBanner::setSideMargins(int margin) {
    sideMargin_ = margin;
    applyMargins();
}

void TrayIconHiddenBanner::applyMargins() {
    const bool narrow = stacking_ && stacking_->isStacked();
    const int side = narrow ? std::min(sideMargin_, int(DS::Metrics::spacingS)) : sideMargin_;
    layout()->setContentsMargins(side, DS::Metrics::spacingS, side, 0);
}

bool TrayIconHiddenBanner::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) showProblem();
    return QWidget::event(event);
}

void TrayIconHiddenBanner::showProblem() {
    const auto problem = status_.problem();
    if (!problem) {
        hide();
        return;
    }
    // Shown without a parent, it would become a window of its own; it is
    // shown once it has one.
    if (parentWidget()) show();
    title_->setText(localizer_.text(L10nKey::trayIconHiddenTitle));
    explanation_->setText(localizer_.text(L10nKey::trayIconNotAllowed));
    button_->setText(localizer_.text(L10nKey::openPanelSettings));
    // Only a page the desktop really has gets a button.
    button_->setVisible(TrayIconStatus::hasPanelSettings());
    button_->updateGeometry();
    stacking_->update();
    WrappedLabelHeight::fitAll(this);
}

void TrayIconHiddenBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border lies inside the box's edge.
    const double inset = DS::Metrics::hairline / 2;
    const QRectF box = QRectF(box_->geometry()).adjusted(inset, inset, -inset, -inset);
    const double radius = DS::Metrics::warningBannerCornerRadius - inset;
    painter.setPen(QPen(DS::Colors::warningStroke(palette()), DS::Metrics::hairline));
    painter.setBrush(DS::Colors::warningFill(palette()));
    painter.drawRoundedRect(box, radius, radius);
}

}  // namespace quillet
