/*
 * Paints a square symbol button from two eased amounts, one for the pointer and one for the host's
 * highlight, and opens a pull-down menu on a click once entries are given. The highlight's
 * animation also stores the flag itself, so isHighlighted(), the painting and the accessible state
 * read one source.
 */
#include "views/appearance/MenuPreviewToolbarButton.h"

#include <cmath>

#include <QAccessible>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/HoverAnimation.h"
#include "views/design/MenuAppearance.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

namespace {

// Null leaves the object to Qt's other factories. The match on the class name is what makes the
// static cast below valid.
QAccessibleInterface* toolbarButtonAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(MenuPreviewToolbarButton::staticMetaObject.className())) return nullptr;
    return new ButtonAccessible(static_cast<MenuPreviewToolbarButton*>(object), QAccessible::Button,
                                [](const QAbstractButton& control, QAccessible::State& state) {
                                    const auto& button = static_cast<const MenuPreviewToolbarButton&>(control);
                                    if (!button.togglesPanel()) return;
                                    state.checkable = state.expandable = true;
                                    state.checked = state.pressed = state.expanded = button.isHighlighted();
                                });
}

}  // namespace

MenuPreviewToolbarButton::MenuPreviewToolbarButton(QString symbol, QWidget* parent)
    : QAbstractButton(parent),
      symbol_(std::move(symbol)),
      hover_(new HoverAnimation(this, DS::Motion::toolbarButtonSeconds)),
      highlight_(new HoverAnimation(this, DS::Motion::toolbarButtonSeconds)) {
    // The initialiser of the static runs once, with the first button built, so the factory is
    // installed a single time. The comma expression only gives the static a value.
    static const bool accessibleInstalled = (QAccessible::installFactory(&toolbarButtonAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    // Only setHighlighted() may move this one; if it followed the pointer, a hover would count as
    // a highlight.
    highlight_->setFollowsPointer(false);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pointingHandCursor(this);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (menuEntries_) popUpMenu();
    });
}

QMenu* MenuPreviewToolbarButton::openMenu() const { return menu_; }

bool MenuPreviewToolbarButton::isHovered() const { return hover_->isHovered(); }

void MenuPreviewToolbarButton::setHighlighted(bool highlighted) {
    // An unchanged flag ends here, so a host may set it at every refresh without a new
    // announcement.
    if (highlighted == isHighlighted()) return;
    highlight_->setHovered(highlighted);
    if (!togglesPanel_) return;
    // These mark which flags changed, whichever way they went; the new values come from the
    // accessible state.
    QAccessible::State changed;
    changed.checked = changed.pressed = changed.expanded = true;
    announceStateChange(this, changed);
}

bool MenuPreviewToolbarButton::isHighlighted() const { return highlight_->isHovered(); }

void MenuPreviewToolbarButton::setMenuEntries(std::function<std::vector<PullDownMenuEntry>()> entries) {
    menuEntries_ = std::move(entries);
}

void MenuPreviewToolbarButton::popUpMenu() {
    if (menu_) menu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const PullDownMenuEntry& entry : menuEntries_()) {
        // An entry without an action stands for a separator.
        if (!entry.action) {
            menu->addSeparator();
            continue;
        }
        // The action is copied into the connection, as the vector of entries is gone once the loop
        // ends.
        connect(menu->addAction(entry.image, entry.title), &QAction::triggered, this,
                [action = entry.action] { action(); });
    }
    applyStableMenuAppearance(menu, this);
    menu_ = menu;
    menu->popup(mapToGlobal(QPoint(growthMargin, height() - growthMargin)));
}

QSize MenuPreviewToolbarButton::sizeHint() const {
    const int side = DS::Metrics::controlHeight + 2 * growthMargin;
    return QSize(side, side);
}

void MenuPreviewToolbarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double hover = hover_->amount();
    const double lit = highlight_->amount();
    const QPalette& p = palette();

    const QPointF centre = QRectF(rect()).center();
    const double scale = std::lerp(1, DS::Metrics::toolbarButtonHoverScale, hover);
    // Scales about the centre by moving the origin there and back; otherwise the button would grow
    // away from its top-left corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    // The stroke is centred on its path, so half a hairline more keeps its outer edge within the
    // square.
    const double inset = growthMargin + DS::Metrics::hairline / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(box, DS::Metrics::fieldCornerRadius, DS::Metrics::fieldCornerRadius);
    const QColor field = SystemColors::withOpacity(DS::Colors::field(p), std::lerp(0.92, 1, hover));
    painter.fillPath(shape, SystemColors::mixed(field, SystemColors::withOpacity(DS::Colors::blueAccent(p), 0.2), lit));
    painter.strokePath(shape, QPen(SystemColors::mixed(DS::Colors::stroke(p), SystemColors::withOpacity(DS::Colors::blueAccent(p), 0.45), lit),
                                   DS::Metrics::hairline));

    if (const auto glyph = SymbolGlyphs::glyph(symbol_)) {
        painter.setFont(SymbolGlyphs::fontFor(DS::Typography::panelHeading()));
        // The highlight sets where the opacity starts and the hover draws it to 0.98: half hovered
        // and not lit gives 0.93, fully hovered gives 0.98 either way.
        painter.setPen(SystemColors::withOpacity(SystemColors::primaryLabel(p), std::lerp(std::lerp(0.88, 0.96, lit), 0.98, hover)));
        const char32_t codePoint = *glyph;
        painter.drawText(QRectF(rect()), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    }
}

}  // namespace quillet
