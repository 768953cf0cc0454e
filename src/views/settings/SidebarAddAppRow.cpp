/*
 * Builds one row from two layers that share a grid cell: a label that is only looked at, and over
 * it a pull-down that takes the pointer and makes the menu from the caller's entries. The
 * pull-down reports hovering to the row's animation, and the row's own painting turns that amount
 * into a fill beneath both layers. The title lives in the label and in the pull-down's
 * accessibility label, so a change of language has to reach both.
 */
#include "views/settings/SidebarAddAppRow.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphLabel.h"
#include "views/design/HoverAnimation.h"
#include "views/design/IconView.h"
#include "views/design/PullDownOverlay.h"
#include "views/design/SymbolGlyphs.h"
#include "views/settings/SidebarButtonLabel.h"

namespace quillet {

namespace {

// The small chevron that says a menu opens here.
class Chevron final : public QWidget {
public:
    Chevron() {
        setFont(SymbolGlyphs::fontFor(DS::systemFont(DS::Metrics::sidebarChevronPoints, QFont::DemiBold)));
        // A square as high as the font, so the symbol drawn around its centre has equal room on
        // each side.
        const int side = QFontMetrics(font()).height();
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        IconView::drawSymbol(painter, QRectF(rect()).center(), QStringLiteral("chevron.down"),
                             SymbolGlyphs::pointsBeside(DS::Metrics::sidebarChevronPoints),
                             SystemColors::withOpacity(SystemColors::secondaryLabel(palette()), 0.75), palette());
    }
};

}  // namespace

SidebarAddAppRow::SidebarAddAppRow(std::function<std::vector<PullDownMenuEntry>()> makeEntries,
                                   LocalizationStore& localizer, QWidget* parent)
    : QWidget(parent), localizer_(localizer), hover_(new HoverAnimation(this, DS::Motion::sidebarHoverSeconds)) {
    // The pull-down laid over the row reports the pointer.
    hover_->setFollowsPointer(false);
    auto* tile = GlyphLabel::tile(
        QStringLiteral("plus"),
        [](const QPalette& colours) { return SystemColors::withOpacity(SystemColors::primaryLabel(colours), 0.06); },
        &SystemColors::secondaryLabel);
    // No background is passed, so the label leaves the fill and outline painted by the row visible
    // behind it.
    label_ = new SidebarButtonLabel(tile, localizer.text(L10nKey::addApp), false, nullptr);
    label_->text()->setColour(&SystemColors::secondaryLabel);
    label_->addTrailing(new Chevron);
    // The label is only a picture here; presses and hovering belong to the pull-down in the same
    // cell.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);

    pullDown_ = new PullDownOverlay(localizer.text(L10nKey::addApp), std::move(makeEntries),
                                              [this](bool hovered) { hover_->setHovered(hovered); });
    pullDown_->setMinimumHeight(DS::Metrics::sidebarRowHeight);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both go into cell 0, 0 and so get the same rectangle. The pull-down is added second, which
    // places it above the label.
    layout->addWidget(label_, 0, 0);
    layout->addWidget(pullDown_, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

bool SidebarAddAppRow::isHovered() const { return hover_->isHovered(); }

void SidebarAddAppRow::refresh() {
    const QString title = localizer_.text(L10nKey::addApp);
    // The label's text also stands for what the pull-down was last given, so the two must be set
    // together.
    if (label_->text()->text() == title) return;
    label_->text()->setText(title);
    pullDown_->setAccessibilityLabel(title);
}

void SidebarAddAppRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = DS::Metrics::fieldCornerRadius;
    const QRectF bounds(rect());
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    // The hover amount scales the opacity: 0 leaves the row clear, 0.5 gives 0.035 and 1 the full
    // 0.07.
    painter.fillPath(shape,
                     SystemColors::withOpacity(SystemColors::primaryLabel(palette()), 0.07 * hover_->amount()));
    // Dashed 4 on, 3 off, inside the border.
    const double width = DS::Metrics::hairline;
    QPen dashed(DS::Colors::stroke(palette()), width);
    // Qt counts dash lengths in pen widths, hence the division: a pen 0.5 wide needs 8 and 6 to
    // draw 4 on and 3 off.
    dashed.setDashPattern({4.0 / width, 3.0 / width});
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so half its width would be cut off at the widget's edge
    // without this inset.
    const double inset = width / 2;
    painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

}  // namespace quillet
