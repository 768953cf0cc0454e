/*
 * Runs the interactive wheel: it turns mouse, keyboard, context-menu and accessibility input into
 * gestures and selections, and paints a frame gathered from the current state. The menu stays with
 * the inputs' bindings; the host's closures write there, and refresh() then derives the content,
 * the held application and the focus policy again. Ring geometry is worked out from the menu and
 * the widget's size at each use, so hit tests, focus ring and accessible parts agree. A left press
 * sets pressStart_, moves change the gesture, and a release ends it; hiding the canvas cancels it.
 */
#include "views/appearance/MenuPreviewWheelCanvas.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "platform/DisplayAccessibility.h"
#include "platform/Clipboard.h"
#include "services/appearance/MenuPreviewSectors.h"
#include "services/config/OrbikItemClipboard.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/MenuPreviewPictures.h"
#include "views/appearance/MenuPreviewWheelAccessible.h"
#include "views/appearance/MenuPreviewWheelMenu.h"
#include "views/design/DS.h"
#include "views/design/FocusRing.h"
#include "views/design/MenuAppearance.h"
#include "views/pie/CatBlink.h"
#include "views/pie/PieCenterHubPicture.h"
#include "views/pie/PieSegmentPictureCache.h"
#include "views/pie/PieSectorShape.h"
#include "views/pie/PieSegmentView.h"

namespace quillet {

namespace {

// Most X11 window managers take Alt + button to move the window, so a press
// made with Alt never reaches the canvas; Ctrl is left to programs. Alt
// still counts when it goes down after the press.
bool turnKeyHeld(const QMouseEvent* event) {
    return event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
}

}  // namespace

// makeHost() copies callbacks out of inputs_ and services_, so both must be initialised before
// host_, and host_ before the gestures built on it.
MenuPreviewWheelCanvas::MenuPreviewWheelCanvas(MenuPreviewInputs inputs, MenuPreviewServices services,
                                               LocalizationStore& localizer, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      services_(std::move(services)),
      localizer_(localizer),
      host_(makeHost()),
      gestures_(std::make_unique<MenuPreviewGestures>(host_)),
      names_(localizer_, services_.appName, services_.namesakes),
      motions_(services_.scheduler, inputs_.menu.get(), [this] { update(); }),
      keys_(keyedWheel()),
      blink_(std::make_unique<CatBlink>(services_.scheduler)),
      pictures_(MenuPreviewPictures::shared()),
      hubPicture_(std::make_unique<PieCenterHubPicture>()) {
    MenuPreviewWheelAccessible::install();
    FocusRing::setDrawsOwnFocus(this);
    // Without tracking, Qt reports moves only while a button is held, and the hover would not
    // follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A blink moves only the eyes, which lie inside the hub.
    blink_->changed = [this] { update(hubBounds()); };
    // The options are read anew for each frame, so a repaint is all that a change needs.
    if (services_.displayAccessibility)
        connect(services_.displayAccessibility.get(), &DisplayAccessibility::changed, this, [this] { update(); });
    // The accessible name and description are stored strings and have to be written again; the
    // names of the parts are looked up when asked for.
    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] { describeSelection(); });
    refresh();
}

// Defined here because destroying the unique_ptr members needs their complete types.
MenuPreviewWheelCanvas::~MenuPreviewWheelCanvas() = default;

QMenu* MenuPreviewWheelCanvas::contextMenu() const { return contextMenu_; }

// The menu and the selection are read through the bindings at each call, while onAddItem,
// showsAppSet and runningApps are copied once and stay as they were at construction.
MenuPreviewHost MenuPreviewWheelCanvas::makeHost() {
    MenuPreviewHost host;
    host.menu = [this] { return inputs_.menu.get(); };
    // The refresh runs before this returns, so a caller that goes on after writing finds content_
    // already derived from the new menu.
    host.setMenu = [this](const Orbik& menu) {
        inputs_.menu.set(menu);
        refresh();
    };
    host.selectedItemId = [this] { return inputs_.selectedItemId.get(); };
    // A selection changes no content, so a new description and a repaint are enough.
    host.setSelectedItemId = [this](const std::optional<QUuid>& itemId) {
        inputs_.selectedItemId.set(itemId);
        describeSelection();
        update();
    };
    host.onAddItem = inputs_.onAddItem;
    host.showsAppSet = inputs_.appSetId.has_value();
    host.runningApps = services_.runningApps;
    host.alignmentTick = [this] { tick(HapticPattern::alignment); };
    return host;
}

MenuPreviewWheelKeys::Wheel MenuPreviewWheelCanvas::keyedWheel() {
    MenuPreviewWheelKeys::Wheel wheel;
    // The explicit return type is needed: without it the lambda would return a copy rather than
    // content_ itself.
    wheel.content = [this]() -> const MenuPreviewContent& { return content_; };
    wheel.ringEntry = [this] { return ringEntry(); };
    wheel.offersHub = [this] { return offersHub(); };
    wheel.moveItem = [this](const QUuid& itemId, int position) { gestures_->exchange(itemId, position); };
    wheel.tap = [this](int part) { tapKeyboardPart(part); };
    wheel.openContextMenu = [this](std::optional<int> sector) { openContextMenuOver(sector); };
    wheel.deleteItem = [this](int sector) { deleteItemOf(sector); };
    wheel.takeFocus = [this] { setFocus(Qt::OtherFocusReason); };
    wheel.update = [this] { update(); };
    wheel.announce = [this](QAccessible::Event event) { announceKeyboardPart(event); };
    return wheel;
}

void MenuPreviewWheelCanvas::refresh() {
    const Orbik menu = inputs_.menu.get();
    // The keyboard stands on a position, which may hold another item once the content is replaced.
    // The item's ID is therefore noted first, and followItem() finds it again below.
    const std::optional<QUuid> keyItem = keys_.itemId();
    content_ = MenuPreviewContent::of(menu, host_.showsAppSet, services_.runningApps);
    motions_.followHubScales(menu);
    // This comes before describeSelection(), whose sector names use it, and before the look that
    // is compared below.
    heldAppId_ = heldApp();
    describeSelection();
    // Tab stops here only where the keyboard can do something.
    const bool hasParts = offersHub() || ringEntry().has_value();
    setFocusPolicy(hasParts ? Qt::TabFocus : Qt::NoFocus);
    keys_.followItem(keyItem);
    // Typing into an item's title, snippet or address changes nothing drawn,
    // and a repaint of the wheel repaints the item editor lying over it too.
    RestingLook look = restingLook(menu);
    followBlink();
    // An equal look skips the repaint, so whatever the resting wheel draws from the menu or the
    // inputs has to be part of RestingLook; otherwise a change to it would not show until
    // something else repaints.
    if (look == shownLook_) return;
    shownLook_ = std::move(look);
    // sizeHint() depends on the menu's radius and scale, so the layout has to ask for it again.
    updateGeometry();
    update();
}

MenuPreviewWheelCanvas::RestingLook MenuPreviewWheelCanvas::restingLook(const Orbik& menu) const {
    RestingLook look{menu.kind,
                     OrbikAppearance::of(menu),
                     content_.previewItems,
                     content_.showsGhosts,
                     inputs_.selectedItemId.get(),
                     inputs_.isAppearancePanelVisible && inputs_.isAppearancePanelVisible(),
                     heldAppId_};
    for (OrbikItem& item : look.items) {
        item.title.clear();
        // The action is cut down to what a sector draws of it, so that two actions with the same
        // picture compare equal.
        item.action = PieSegmentView::drawnAction(item.action);
    }
    return look;
}

MenuPreviewCanvasValues MenuPreviewWheelCanvas::canvasValues() const {
    return MenuPreviewCanvasValues::of(inputs_.menu.get(), QSizeF(size()));
}

// The middle of the sector in both angle and radius. With radii of 40 and 100 it lies 70 from the
// wheel's centre; angles are in radians and y grows downwards, so an angle of half pi points
// straight down.
QPointF MenuPreviewWheelCanvas::sectorCentre(int position) const {
    const MenuPreviewCanvasValues v = canvasValues();
    const MenuPreviewSectors sectors{static_cast<int>(content_.previewItems.size()), v.appearance.rotationDegrees};
    const double angle = (sectors.startAngle(position) + sectors.endAngle(position)) / 2;
    const double radius = (v.innerRadius + v.outerRadius) / 2;
    return v.center + radius * QPointF(std::cos(angle), std::sin(angle));
}

bool MenuPreviewWheelCanvas::offersHub() const { return static_cast<bool>(inputs_.onAddItem); }

bool MenuPreviewWheelCanvas::tapsSelect() const {
    // An application's command set, or a standard menu that shows its own
    // items rather than the ghosts of an empty one.
    return host_.showsAppSet || (inputs_.menu.get().kind == OrbikKind::standard && !content_.showsGhosts);
}

// Gives the selected item's position, or 0 when nothing is selected or the selected item is not
// shown. None means that the keyboard and a screen reader find no ring at all.
std::optional<int> MenuPreviewWheelCanvas::ringEntry() const {
    // The ring is reached where a tap selects or a drag moves an item.
    if (!tapsSelect() && content_.reorderableItems.empty()) return std::nullopt;
    if (content_.previewItems.empty()) return std::nullopt;
    const std::optional<QUuid> selected = inputs_.selectedItemId.get();
    for (std::size_t position = 0; position < content_.previewItems.size(); ++position)
        if (content_.previewItems[position].id == selected) return int(position);
    return 0;
}

// Lists the hub first, where it is offered, with the position -1, and then the sectors by
// position. An index into the list is therefore not a position: sector 2 has the index 3 with a
// hub and 2 without one, and callers that look for a sector must compare positions.
std::vector<MenuPreviewWheelCanvas::AccessiblePart> MenuPreviewWheelCanvas::accessibleParts() const {
    std::vector<AccessiblePart> parts;
    const MenuPreviewCanvasValues v = canvasValues();
    if (!v.drawsRing) return parts;
    // Only the centre counts, so a sector partly under the panel is still reachable while its
    // centre is free. Both places are mapped to the window because the panel need not be a parent
    // or child of the canvas.
    const auto covered = [this](QPointF centre) {
        if (!coveringPanel_ || !coveringPanel_->isVisible()) return false;
        return QRect(coveringPanel_->mapTo(window(), QPoint(0, 0)), coveringPanel_->size())
            .contains(mapTo(window(), centre.toPoint()));
    };
    const std::optional<int> keyPart = keys_.part();
    if (offersHub())
        parts.push_back({localizer_.text(L10nKey::addItem), v.center, v.hubDiameter(), false, -1, keyPart == -1,
                         covered(v.center)});
    if (!ringEntry()) return parts;
    const std::optional<QUuid> selected = inputs_.selectedItemId.get();
    // Half the ring's thickness, but no less than the icon: radii of 40 and 100 give 30, which an
    // icon of 36 raises to 36.
    const double side = std::max(v.appearance.iconSize, (v.outerRadius - v.innerRadius) / 2);
    // Sectors are listed even where a tap does nothing, since the keyboard can still move their
    // items; they are then marked as not pressable.
    const bool pressable = tapsSelect();
    const std::vector<QString> names = sectorNames();
    for (std::size_t position = 0; position < content_.previewItems.size(); ++position) {
        const QPointF centre = sectorCentre(int(position));
        parts.push_back({names[position], centre, side, selected == content_.previewItems[position].id,
                         int(position), keyPart == int(position), covered(centre), pressable});
    }
    return parts;
}

std::vector<QString> MenuPreviewWheelCanvas::sectorNames() const {
    return names_.sectorNames(inputs_.menu.get(), content_.previewItems, heldAppId_);
}

void MenuPreviewWheelCanvas::focusSector(const std::optional<QUuid>& itemId) { keys_.focusSector(itemId); }

void MenuPreviewWheelCanvas::setCoveredBy(QWidget* panel) { coveringPanel_ = panel; }

void MenuPreviewWheelCanvas::announceKeyboardPart(QAccessible::Event event) {
    const std::optional<int> keyPart = keys_.part();
    // Building the parts works out names and geometry, so it is skipped while nobody listens or
    // the focus is elsewhere.
    if (!keyPart || !hasFocus() || !QAccessible::isActive()) return;
    const std::vector<AccessiblePart> parts = accessibleParts();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (parts[index].position != *keyPart) continue;
        QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(this);
        if (QAccessibleInterface* shown = wheel ? wheel->child(int(index)) : nullptr) {
            QAccessibleEvent announced(shown, event);
            QAccessible::updateAccessibility(&announced);
        }
    }
}

// Asks for the same entries the sector's context menu would offer, so the key deletes only what
// that menu could. In an application's set the entry is removed from the set instead. The last
// argument, whether the clipboard holds an item, is given as false without reading the clipboard.
void MenuPreviewWheelCanvas::deleteItemOf(int sector) {
    const MenuPreviewContextMenu::Entries entries = MenuPreviewContextMenu::entries(
        inputs_.menu.get(), content_, gestures_->shownItems(content_), sector, host_.showsAppSet, false);
    if (const auto id = entries.removeEntryId) MenuPreviewContextMenu::removeAppSetEntry(host_, *id);
    else if (const auto id = entries.itemId) MenuPreviewContextMenu::deleteItem(host_, *id);
}

// A part that is already selected is not pressed again. The list is a copy taken before the press,
// so a press that changes the content does not disturb the loop.
void MenuPreviewWheelCanvas::tapKeyboardPart(int part) {
    const std::vector<AccessiblePart> parts = accessibleParts();
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (parts[index].position == part && !parts[index].selected) pressAccessiblePart(index);
}

void MenuPreviewWheelCanvas::keyPressEvent(QKeyEvent* event) {
    // A key the wheel has no use for goes on to QWidget, which lets the parent have it.
    if (!keys_.keyPress(*event)) QWidget::keyPressEvent(event);
}

void MenuPreviewWheelCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    keys_.focusIn(event->reason());
}

void MenuPreviewWheelCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The focus ring is painted by this canvas, so it stays on screen until a repaint takes it
    // away.
    update();
}

// Tab first moves between the wheel's own parts; once the key handling has no further one to go
// to, the focus leaves for the next widget.
bool MenuPreviewWheelCanvas::focusNextPrevChild(bool next) {
    if (hasFocus() && keys_.focusNextPrev(next)) return true;
    return QWidget::focusNextPrevChild(next);
}

void MenuPreviewWheelCanvas::paintKeyboardFocus(QPainter& painter) const {
    const std::optional<int> keyPart = keys_.part();
    if (!keyPart || !hasFocus() || !FocusRing::keyboardUsed(this)) return;
    const MenuPreviewCanvasValues v = canvasValues();
    if (!v.drawsRing) return;
    // A negative part is the hub, whose ring is a circle: a square with a corner radius of half
    // its side.
    if (*keyPart < 0) {
        const double d = v.hubDiameter();
        FocusRing::paint(painter, QRectF(v.center.x() - d / 2, v.center.y() - d / 2, d, d), d / 2, palette());
        return;
    }
    const MenuPreviewSectors sectors{static_cast<int>(content_.previewItems.size()), v.appearance.rotationDegrees};
    // The corner is 11% of the outer radius, held to 10 scaled by the fit: a radius of 100 at a
    // fit of 0.8 gives the smaller of 11 and 8, so 8.
    const PieSectorShape shape{sectors.startAngle(*keyPart), sectors.endAngle(*keyPart), v.innerRadius,
                               v.outerRadius, std::min(0.11 * v.outerRadius, 10 * v.fitFactor)};
    const QRectF square(v.center.x() - v.outerRadius, v.center.y() - v.outerRadius, 2 * v.outerRadius,
                        2 * v.outerRadius);
    FocusRing::paint(painter, shape.path(square), palette());
}

void MenuPreviewWheelCanvas::pressAccessiblePart(std::size_t index) {
    const std::vector<AccessiblePart> parts = accessibleParts();
    // The parts are listed anew, so an index taken from an earlier list may be past the end; it
    // then does nothing.
    if (index >= parts.size() || !parts[index].pressable) return;
    // A press and release in one place: the tap a click makes.
    gestures_->end({parts[index].centre, parts[index].centre}, canvasValues());
    update();
}

// Gathers in one value all that a single paint needs. The items come by way of the gestures rather
// than straight from content_, together with the dragged item and its angle, so that a drag under
// way can be shown before the menu is written.
MenuPreviewWheelPainter MenuPreviewWheelCanvas::frame() const {
    const Orbik menu = inputs_.menu.get();
    MenuPreviewWheelPainter w;
    w.canvas = canvasValues();
    w.shownItems = gestures_->shownItems(content_);
    w.showsGhosts = content_.showsGhosts;
    w.selectedItemId = inputs_.selectedItemId.get();
    w.draggedItemId = gestures_->draggedItemId();
    w.dragAngle = gestures_->dragAngle();
    w.hoverAmount = [this](int position) { return motions_.sectorHover(position); };
    w.hub = hub(menu);
    w.offersAdding = static_cast<bool>(inputs_.onAddItem);
    w.hubHoverAmount = motions_.hubHover();
    w.pointerForCatEyes = pointerForCatEyes_;
    w.eyeOpenScaleY = blink_->eyeOpenScaleY();
    w.centerCatScale = motions_.catScale();
    w.centerAppIconScale = motions_.appIconScale();
    if (w.hub == MenuPreviewWheelPainter::Hub::catHoldingIcon) w.heldAppId = heldAppId_;
    // The frame only borrows the pictures through plain pointers, so it must not outlive the
    // canvas; paintEvent() uses it up at once.
    w.pictures = pictures_.get();
    w.hubPicture = hubPicture_.get();
    w.reduceTransparency = services_.displayAccessibility && services_.displayAccessibility->options().reduceTransparency;
    return w;
}

// The kind of menu decides before the panel does: an app-commands menu shows the cat with its icon
// whether the appearance panel is open or not.
MenuPreviewWheelPainter::Hub MenuPreviewWheelCanvas::hub(const Orbik& menu) const {
    if (menu.kind == OrbikKind::appCommands) return MenuPreviewWheelPainter::Hub::catHoldingIcon;
    const bool panelVisible = inputs_.isAppearancePanelVisible && inputs_.isAppearancePanelVisible();
    return panelVisible ? MenuPreviewWheelPainter::Hub::catFace : MenuPreviewWheelPainter::Hub::addButton;
}

// Reaches 2 beyond the inner radius and rounds outwards, so that soft edges are repainted too: a
// centre at 150 and a radius of 40 cover 108 to 192.
QRect MenuPreviewWheelCanvas::hubBounds() const {
    const MenuPreviewCanvasValues v = canvasValues();
    const double r = v.innerRadius + 2;
    return QRectF(v.center.x() - r, v.center.y() - r, 2 * r, 2 * r).toAlignedRect();
}

void MenuPreviewWheelCanvas::followBlink() {
    // Only a cat on screen blinks: the add button has no eyes, and every
    // blink would repaint the wheel for nothing.
    const bool wanted = isVisible() && hub(inputs_.menu.get()) != MenuPreviewWheelPainter::Hub::addButton;
    // Starts and stops only on a change, so that the refresh after every edit does not begin a
    // running blink again.
    if (wanted && !blink_->isRunning()) blink_->start();
    if (!wanted && blink_->isRunning()) blink_->stop();
}

// The edited set's application comes first, then the one the menu would act on, then the file
// manager. An empty ID counts as none, and an empty string is the answer when all three fail.
QString MenuPreviewWheelCanvas::heldApp() const {
    std::optional<QString> app = inputs_.appSetId;
    if (!app && services_.targetAppId) app = services_.targetAppId();
    // With nothing to act on the cat holds the desktop's file manager, the
    // application a desktop has at hand; a desktop without one leaves its
    // paws empty.
    if ((!app || app->isEmpty()) && services_.fileManagerId) app = services_.fileManagerId();
    return app.value_or(QString());
}

void MenuPreviewWheelCanvas::paintEvent(QPaintEvent*) {
    // The wheel is dark whatever the window's appearance, as the pie is.
    static const QPalette dark = appearancePalette(true);
    QPainter painter(this);
    frame().paint(painter, dark);
    paintKeyboardFocus(painter);
}

QSize MenuPreviewWheelCanvas::minimumSizeHint() const { return QSize(0, DS::Metrics::wheelPreviewMinimumHeight); }

QSize MenuPreviewWheelCanvas::sizeHint() const {
    const Orbik menu = inputs_.menu.get();
    const double side = 2 * menu.menuRadius * menu.appearanceScale + 30;
    // Turning an infinite or undefined number into an int has no defined result, so such a side
    // becomes 0 and the minimum height takes over. A radius of 120 at a scale of 1 asks for 270,
    // and a huge menu stops at 4000.
    const int wanted = std::isfinite(side) ? static_cast<int>(std::clamp(side, 0.0, 4000.0)) : 0;
    const int extent = std::max(DS::Metrics::wheelPreviewMinimumHeight, wanted);
    return QSize(extent, extent);
}

void MenuPreviewWheelCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press whose release never came (a popup took the pointer) ends here.
    if (pressStart_) gestures_->cancel();
    const QPointF at = event->position();
    pressStart_ = at;
    // The press is already a change, one whose start and present point are the same; later moves
    // pass the same start.
    gestures_->change({at, at}, canvasValues(), turnKeyHeld(event));
    update();
}

void MenuPreviewWheelCanvas::mouseMoveEvent(QMouseEvent* event) {
    // The button is asked for as well as the start: when a release was lost, a move without the
    // button is a plain hover, not a drag.
    if (pressStart_ && event->buttons().testFlag(Qt::LeftButton)) {
        gestures_->change({event->position(), *pressStart_}, canvasValues(), turnKeyHeld(event));
        update();
        return;
    }
    hoverAt(event->position());
}

void MenuPreviewWheelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressStart_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF start = *pressStart_;
    // Cleared before the gesture ends, so that whatever the end sets off already finds the canvas
    // without a press.
    pressStart_.reset();
    gestures_->end({event->position(), start}, canvasValues());
    // The hover was not followed during the press and is caught up here, if the pointer is still
    // over the canvas.
    if (rect().contains(event->position().toPoint())) hoverAt(event->position());
    update();
}

void MenuPreviewWheelCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // A drag may carry the pointer outside, so the hover is left alone until the press is over.
    if (!pressStart_) hoverAt(std::nullopt);
}

void MenuPreviewWheelCanvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followBlink();
}

void MenuPreviewWheelCanvas::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden canvas may get neither the release nor the leave it was waiting for, so the blink,
    // the gesture, the press and the hover all end here.
    blink_->stop();
    gestures_->cancel();
    pressStart_.reset();
    hoverAt(std::nullopt);
}

void MenuPreviewWheelCanvas::hoverAt(std::optional<QPointF> point) {
    pointerForCatEyes_ = point;
    std::optional<int> sector;
    bool centre = false;
    // Without a point nothing is asked of the host: the canvas may be hidden
    // while its host is being torn down.
    const MenuPreviewCanvasValues v = point ? canvasValues() : MenuPreviewCanvasValues{};
    if (point && v.drawsRing) {
        const QPointF d = *point - v.center;
        const double r = std::hypot(d.x(), d.y());
        // With radii of 40 and 100, a distance of 39 is the hub, 40 to 100 is the ring, and
        // anything farther is neither.
        if (r < v.innerRadius) {
            centre = true;
        } else if (r <= v.outerRadius) {
            const MenuPreviewSectors sectors{static_cast<int>(content_.previewItems.size()), v.appearance.rotationDegrees};
            sector = sectors.absoluteSectorIndex(std::atan2(d.y(), d.x()), r);
        }
    }
    setCenterHovered(centre);
    setHoveredSectorIndex(sector);
    // Repaints even when the same sector stays hovered, since the painter gets the pointer's place
    // for the cat's eyes.
    update();
}

void MenuPreviewWheelCanvas::setHoveredSectorIndex(std::optional<int> position) {
    if (position == hoveredSectorIndex_) return;
    if (hoveredSectorIndex_) motions_.hoverSector(*hoveredSectorIndex_, false);
    hoveredSectorIndex_ = position;
    // Leaving the ring ends here, without a tick and with the content as it was.
    if (!position) return;
    motions_.hoverSector(*position, true);
    tick(HapticPattern::levelChange);
    // A new hover is a new look at the menu: the running applications and
    // the application in front may have changed since.
    content_ = MenuPreviewContent::of(inputs_.menu.get(), host_.showsAppSet, services_.runningApps);
    heldAppId_ = heldApp();
    // The remembered look no longer matches the content taken just now. Forgetting it makes the
    // next refresh() repaint instead of finding the two equal.
    shownLook_.reset();
}

void MenuPreviewWheelCanvas::setCenterHovered(bool hovered) {
    if (hovered == isCenterHovered_) return;
    isCenterHovered_ = hovered;
    motions_.hoverHub(hovered);
}

void MenuPreviewWheelCanvas::describeSelection() {
    setAccessibleName(localizer_.text(L10nKey::previewLabel));
    const std::optional<QUuid> selected = inputs_.selectedItemId.get();
    // Where a click edits nothing, the wheel says how its items move.
    const bool onlyMoves = !tapsSelect() && !content_.reorderableItems.empty();
    QString description = localizer_.text(onlyMoves ? L10nKey::dragToReorder : L10nKey::clickSectorToEdit);
    if (selected && !content_.showsGhosts) {
        // The selected item's sector name replaces the general hint: the third item takes the name
        // at index 2. A selected item that is not shown leaves the hint in place.
        const auto item = std::find_if(content_.previewItems.begin(), content_.previewItems.end(),
                                       [&](const OrbikItem& shown) { return shown.id == *selected; });
        if (item != content_.previewItems.end())
            description = sectorNames()[std::size_t(item - content_.previewItems.begin())];
    }
    setAccessibleDescription(description);
}

void MenuPreviewWheelCanvas::tick(HapticPattern pattern) {
    // Silent without a haptics service, and a host that gives no setting counts as having it off.
    if (!services_.haptics || !inputs_.hapticFeedbackEnabled || !inputs_.hapticFeedbackEnabled()) return;
    services_.haptics->perform(pattern);
}

void MenuPreviewWheelCanvas::contextMenuEvent(QContextMenuEvent* event) {
    // Asked for by key, the menu belongs to the keyboard's part, not to the pointer; the hub,
    // being negative, passes no sector.
    if (event->reason() != QContextMenuEvent::Mouse) {
        const std::optional<int> keyPart = keys_.part();
        openContextMenuOver(keyPart && *keyPart >= 0 ? keyPart : std::nullopt);
        return;
    }
    // The hover is brought to the point of the click first, so that the sector read on the next
    // line is the one under it.
    hoverAt(QPointF(event->pos()));
    openContextMenu(event->globalPos(), hoveredSectorIndex_);
}

// Without a sector the menu still needs a place and takes the first sector's centre, but its
// entries are asked for with no sector.
void MenuPreviewWheelCanvas::openContextMenuOver(std::optional<int> sector) {
    openContextMenu(mapToGlobal(sectorCentre(sector.value_or(0)).toPoint()), sector);
}

void MenuPreviewWheelCanvas::openContextMenu(const QPoint& globalPosition, std::optional<int> sector) {
    // An earlier menu is closed first, so at most one is open; when there are no entries below,
    // none is left.
    if (contextMenu_) contextMenu_->close();
    contextMenu_ = nullptr;
    const bool holdsItem = services_.clipboard && OrbikItemClipboard::read(*services_.clipboard).has_value();
    // The entries keep the sector under the pointer now: the pointer leaves
    // the canvas for the menu, and the hover ends with it.
    const MenuPreviewContextMenu::Entries entries =
        MenuPreviewContextMenu::entries(inputs_.menu.get(), content_, gestures_->shownItems(content_), sector,
                                        host_.showsAppSet, holdsItem);
    if (entries.isEmpty()) return;

    QMenu* menu = MenuPreviewWheelMenu::make(entries, host_, services_.clipboard, localizer_, this);
    contextMenu_ = menu;
    // popup() returns at once, so contextMenu_ is what lets the next opening find this menu and
    // close it.
    menu->popup(globalPosition);
}

}  // namespace quillet
