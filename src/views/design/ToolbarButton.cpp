/*
 * Draws a square button from two eased amounts, one that follows the pointer and one driven by
 * setHighlighted(), blending size, fill, outline and symbol opacity from them at each paint. A
 * click goes on to popUpMenu() only when a menu source has been given; each time a new menu is
 * built, the entries first and the actions after them. The accessible interface reads its state
 * back from the button, so a screen reader hears the same highlight flag that the painted accent
 * eases towards.
 */
#include "views/design/ToolbarButton.h"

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

// Returning null for another class name leaves that object to Qt's other factories. The role and
// the list of actions are worked out once, here, so the menu sources must be set before the
// interface is first asked for; the state function reads the button afresh.
QAccessibleInterface* toolbarButtonAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(ToolbarButton::staticMetaObject.className())) return nullptr;
    auto* button = static_cast<ToolbarButton*>(object);
    const bool menu = button->hasMenu();
    QStringList actions{QAccessibleActionInterface::pressAction()};
    if (menu) actions << QAccessibleActionInterface::showMenuAction();
    return new ButtonAccessible(
        button, menu ? QAccessible::ButtonMenu : QAccessible::Button,
        [](const QAbstractButton& control, QAccessible::State& state) {
            const auto& button = static_cast<const ToolbarButton&>(control);
            state.hasPopup = button.hasMenu();
            // Without a panel to toggle, the highlight is a matter of looks alone and is not
            // reported.
            if (!button.togglesPanel()) return;
            state.checkable = state.expandable = true;
            state.checked = state.pressed = state.expanded = button.isHighlighted();
        },
        actions, nullptr, [](const QAbstractButton& button) -> QWidget* {
            return static_cast<const ToolbarButton&>(button).openMenu();
        });
}

}  // namespace

ToolbarButton::ToolbarButton(QString symbol, QWidget* parent)
    : QAbstractButton(parent),
      symbol_(std::move(symbol)),
      hover_(new HoverAnimation(this, DS::Motion::toolbarButtonSeconds)),
      highlight_(new HoverAnimation(this, DS::Motion::toolbarButtonSeconds)) {
    // The comma expression gives the static its value, so the factory is installed once, with the
    // first button, however many follow.
    static const bool accessibleInstalled = (QAccessible::installFactory(&toolbarButtonAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    highlight_->setFollowsPointer(false);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pointingHandCursor(this);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (hasMenu()) popUpMenu();
    });
}

QMenu* ToolbarButton::openMenu() const { return menu_; }

bool ToolbarButton::isHovered() const { return hover_->isHovered(); }

void ToolbarButton::setHighlighted(bool highlighted) {
    // Setting the same value again must not announce a change that did not happen.
    if (highlighted == isHighlighted()) return;
    highlight_->setHovered(highlighted);
    if (!togglesPanel_) return;
    // These flags name the states that changed, not their new values, so they are true when the
    // highlight goes off as well.
    QAccessible::State changed;
    changed.checked = changed.pressed = changed.expanded = true;
    announceStateChange(this, changed);
}

bool ToolbarButton::isHighlighted() const { return highlight_->isHovered(); }

void ToolbarButton::setMenuEntries(std::function<std::vector<PullDownMenuEntry>()> entries) {
    menuEntries_ = std::move(entries);
}

void ToolbarButton::setMenuActions(std::function<QList<QAction*>()> actions) { menuActions_ = std::move(actions); }

void ToolbarButton::popUpMenu() {
    if (menu_) menu_->close();
    auto* menu = new QMenu(this);
    // Once the closed menu is deleted, the guarded pointer menu_ turns null by itself, and so does
    // what openMenu() returns.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menuEntries_)
        for (const PullDownMenuEntry& entry : menuEntries_()) {
            // An entry without an action stands for a separator.
            if (!entry.action) {
                menu->addSeparator();
                continue;
            }
            // The action is copied into the connection because the entries are a temporary that
            // ends with the loop.
            connect(menu->addAction(entry.image, entry.title), &QAction::triggered, this,
                    [action = entry.action] { action(); });
        }
    // Only shown here: the owner keeps them, and their keys work wherever
    // the owner put them.
    if (menuActions_) menu->addActions(menuActions_());
    // A screen reader's action on an entry triggers it without closing the
    // menu, which would hold the keyboard over whatever the entry opens.
    connect(menu, &QMenu::triggered, menu, &QWidget::close);
    applyStableMenuAppearance(menu, this);
    menu_ = menu;
    // The toolbars stand in a top trailing corner: the menu hangs from the
    // button's trailing edge, over what lies below rather than past it.
    const int left = isRightToLeft() ? growthMargin : width() - growthMargin - menu->sizeHint().width();
    // The margin is left out on both axes so that the menu meets the drawn square: a button 30
    // wide and a menu 120 wide give 30 - 1 - 120 = -91, and the menu ends at 29.
    menu->popup(mapToGlobal(QPoint(left, height() - growthMargin)));
}

QSize ToolbarButton::sizeHint() const {
    const int side = DS::Metrics::controlHeight + 2 * growthMargin;
    return QSize(side, side);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double hover = hover_->amount();
    const double lit = highlight_->amount();
    const QPalette& p = palette();

    const QPointF centre = QRectF(rect()).center();
    const double scale = std::lerp(1, DS::Metrics::toolbarButtonHoverScale, hover);
    // Scaling about the centre makes the button grow evenly on all sides instead of away from its
    // top left corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    // The outline is stroked centred on its path, so half a hairline more keeps it within the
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
        // The inner blend goes by the highlight and the outer by the pointer: full hover gives
        // 0.98 lit or not, half hover unlit gives 0.93.
        painter.setPen(SystemColors::withOpacity(SystemColors::primaryLabel(p), std::lerp(std::lerp(0.88, 0.96, lit), 0.98, hover)));
        const char32_t codePoint = *glyph;
        painter.drawText(QRectF(rect()), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    }
}

}  // namespace quillet
