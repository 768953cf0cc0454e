/*
 * Lays out two buttons side by side and turns their clicks into the callbacks given at
 * construction. Each button has its own hover animation, whose amount is read while painting to
 * blend the colours; both draw their shape through one shared helper, so their corners and
 * outlines match. The delete button starts disabled, and refresh is what enables it, so the owner
 * has to call that whenever the selection or the language changes.
 */
#include "views/settings/SidebarAddDeleteBar.h"

#include <memory>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/GlyphLabel.h"
#include "views/design/HoverAnimation.h"
#include "views/design/IconView.h"
#include "views/design/SymbolGlyphs.h"
#include "views/settings/SidebarButtonLabel.h"
#include "views/settings/SidebarRowChrome.h"

namespace quillet {

namespace {

// The row shape with its fill and a hairline drawn inside its border.
void paintRowShape(QPainter& painter, const QRectF& bounds, const QColor& fill, const QColor& outline) {
    const double radius = DS::Metrics::fieldCornerRadius;
    // The outline runs half its width inside the bounds, and its radius shrinks by the same amount
    // to stay parallel to the filled edge.
    const double inset = DS::Metrics::hairline / 2;
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(outline, DS::Metrics::hairline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

// The square red button with a trash symbol; grey while there is nothing to
// delete, and never hovered then.
class DeleteButton final : public QAbstractButton {
public:
    explicit DeleteButton(QWidget* parent = nullptr)
        : QAbstractButton(parent), hover_(new HoverAnimation(this, DS::Motion::sidebarHoverSeconds)) {
        setFixedSize(DS::Metrics::sidebarRowHeight, DS::Metrics::sidebarRowHeight);
        // Reached with Tab only: a click does not take the keyboard focus from the field being
        // edited.
        setFocusPolicy(Qt::TabFocus);
        pointingHandCursor(this);
    }

    // Checks the enabled state at each call, so a button disabled under the pointer loses its
    // hover look at once, whatever the animation still holds.
    double hoverAmount() const { return isEnabled() ? hover_->amount() : 0.0; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colours = palette();
        const QColor red = SystemColors::systemRed(colours);
        QColor symbol, fill, outline;
        if (isEnabled()) {
            const double hover = hoverAmount();
            // Each opacity runs from its resting value to its hovered one. At a hover of 0.5 the
            // symbol has 0.94, the fill 0.13 and the outline 0.35.
            symbol = SystemColors::withOpacity(red, 0.88 + (1.0 - 0.88) * hover);
            fill = SystemColors::withOpacity(red, 0.10 + (0.16 - 0.10) * hover);
            outline = SystemColors::withOpacity(red, 0.28 + (0.42 - 0.28) * hover);
        } else {
            // Disabled, the button takes the idle row fill and the plain outline, with no red left
            // in it.
            symbol = SystemColors::withOpacity(SystemColors::primaryLabel(colours), 0.35);
            fill = SidebarRowChrome::idleFill(colours);
            outline = DS::Colors::stroke(colours);
        }
        const QRectF bounds(rect());
        paintRowShape(painter, bounds, fill, outline);
        IconView::drawSymbol(painter, bounds.center(), QStringLiteral("trash"),
                             SymbolGlyphs::pointsBeside(DS::Metrics::sidebarIconTileSymbolPoints), symbol, colours);
    }

private:
    HoverAnimation* hover_;
};

}  // namespace

SidebarAddDeleteBar::SidebarAddDeleteBar(std::function<void()> onAddMenu, std::function<void()> onDelete,
                                         LocalizationStore& localizer, QWidget* parent)
    : QWidget(parent), localizer_(localizer) {
    auto* tile = GlyphLabel::tile(QStringLiteral("plus"), &DS::Colors::blueAccent,
                                     [](const QPalette&) { return QColor(Qt::white); });
    // Breaks a circle in the construction order: the label needs its background function first,
    // the button needs the label, and the animation needs the button. The function therefore holds
    // a shared slot that is filled once the button exists.
    auto hoverHolder = std::make_shared<HoverAnimation*>(nullptr);
    newMenuLabel_ = new SidebarButtonLabel(
        tile, localizer.text(L10nKey::newMenu), false,
        [hoverHolder](QPainter& painter, const QRectF& bounds, const QPalette& colours) {
            // The slot is empty until the animation is made, and an empty slot counts as not
            // hovered.
            const double hover = *hoverHolder ? (*hoverHolder)->amount() : 0.0;
            paintRowShape(painter, bounds,
                          SidebarRowChrome::fill(colours, 0, hover),
                          DS::Colors::stroke(colours));
        });
    newMenu_ = new DSPlainButton(newMenuLabel_);
    *hoverHolder = new HoverAnimation(newMenu_, DS::Motion::sidebarHoverSeconds);
    newMenu_->setAccessibleName(localizer.text(L10nKey::newMenu));
    connect(newMenu_, &QAbstractButton::clicked, this, [onAddMenu = std::move(onAddMenu)] {
        // An empty callback is allowed; calling an empty std::function would throw.
        if (onAddMenu) onAddMenu();
    });

    delete_ = new DeleteButton;
    delete_->setAccessibleName(localizer.text(L10nKey::delete_));
    // Nothing is known to be deletable before the first refresh.
    delete_->setEnabled(false);
    connect(delete_, &QAbstractButton::clicked, this, [onDelete = std::move(onDelete)] {
        if (onDelete) onDelete();
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DS::Metrics::panelInset, DS::Metrics::spacingS, DS::Metrics::panelInset, 0);
    layout->setSpacing(DS::Metrics::spacingS);
    layout->setAlignment(Qt::AlignTop);
    // The stretch gives this button all the free width, while the delete button keeps its fixed
    // square.
    layout->addWidget(newMenu_, 1);
    layout->addWidget(delete_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SidebarAddDeleteBar::refresh(bool deleteEnabled) {
    if (delete_->isEnabled() != deleteEnabled) delete_->setEnabled(deleteEnabled);
    const QString newMenu = localizer_.text(L10nKey::newMenu);
    // The visible text tells whether the language changed, and the accessible name follows it.
    if (newMenuLabel_->text()->text() != newMenu) {
        newMenuLabel_->text()->setText(newMenu);
        newMenu_->setAccessibleName(newMenu);
    }
    // This button shows only a symbol, so there is no visible text to compare with and the name is
    // set each time.
    delete_->setAccessibleName(localizer_.text(L10nKey::delete_));
}

}  // namespace quillet
