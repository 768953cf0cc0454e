/*
 * Builds the widgets of an open pie and keeps them in step with a highlight state shared with its
 * owner. Pointer moves write that highlight, and its change signal then updates sectors and label,
 * so a highlight set from elsewhere takes the same path. Choices and requests to close leave
 * through callbacks. The number of sectors is fixed at construction, and a later update of
 * commands replaces contents only. One scheduled motion drives the growth on opening, which starts
 * once, from prepareFirstFrame() or else from the first show; another moves the pupils.
 */
#include "views/pie/OrbikView.h"

#include <algorithm>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "models/Orbik.h"
#include "platform/DisplayAccessibility.h"
#include "views/design/MenuAppearance.h"
#include "views/design/Spring.h"
#include "views/pie/CatHoldingAppIconView.h"
#include "views/pie/MouseTrackingView.h"
#include "views/pie/OrbikHighlightState.h"
#include "views/pie/PieAppearEffect.h"
#include "views/pie/PieCenterCatEyesView.h"
#include "views/pie/PieCommandLabelLayer.h"
#include "views/pie/PieHubDiscView.h"
#include "views/pie/PieMotion.h"
#include "views/pie/PieSectorGeometry.h"
#include "views/pie/PieSegmentView.h"
#include "views/pie/ScheduledMotion.h"

namespace quillet {

namespace {

// Serves both as the length of the animation and as the divisor that turns elapsed seconds into 0
// to 1, so the two cannot drift apart.
constexpr double appearSeconds = 0.12;
// One refresh of a 60 Hz display.
constexpr double firstFrameLead = 1.0 / 60;
// lookAt() takes both the curve and the duration from this spring, so that changing it keeps them
// matched.
const Spring eyesSpring{0.09, 0.78, 0};

// At least 1, so the label layer is laid out for one sector even when there are no items. The
// pointer layer gets the real count, which can be 0.
int sectorCount(const OrbikViewContent& content) { return std::max<int>(1, static_cast<int>(content.items.size())); }

}  // namespace

// The eyes' motion begins at 1, meaning at rest on their target, while the appear motion begins at
// 0. Children stack in the order they are made: ring, hub, label, then pointer layer.
OrbikView::OrbikView(OrbikViewContent content, std::shared_ptr<OrbikHighlightState> highlightState,
                     Services services, QWidget* parent)
    : QWidget(parent),
      content_(std::move(content)),
      highlightState_(std::move(highlightState)),
      services_(std::move(services)),
      appear_(std::make_unique<ScheduledMotion>(services_.scheduler, 0)),
      eyes_(std::make_unique<ScheduledMotion>(services_.scheduler, 1)) {
    setAttribute(Qt::WA_NoSystemBackground);
    // The desktop's preferences are read once here and kept for this opening; a later change does
    // not reach a pie already built.
    const PieSegmentView::Environment sectors = sectorEnvironment(content_, services_.displayAccessibility.get());
    reduceMotion = sectors.reduceMotion;
    reduceTransparency = sectors.reduceTransparency;
    // The pie is dark whatever the desktop's palette: its white digits,
    // white command icons and faint placeholders are drawn for a dark glass.
    setPalette(drawingPalette());
    buildRing(sectors);
    buildHub();
    if (content_.commands) {
        commandLabel_ = new PieCommandLabelLayer(
            *content_.commands,
            {content_.menuCenter, content_.appearance.radius, sectorCount(content_),
             content_.appearance.rotationDegrees},
            services_.scheduler, this);
        // A fading label still counts as drawn, so the region can shrink only once the fade has
        // ended.
        commandLabel_->onFadeDone = [this] { refreshDrawnRegion(); };
    }

    tracking_ = new MouseTrackingView(services_.haptics, services_.scheduler, services_.screens, this);
    tracking_->center = content_.menuCenter;
    tracking_->radius = content_.appearance.radius;
    tracking_->innerRadius = content_.appearance.innerRadius;
    tracking_->sectorCount = static_cast<int>(content_.items.size());
    tracking_->rotationDegrees = content_.appearance.rotationDegrees;
    tracking_->items = content_.items;
    tracking_->innerCircleHighlightsFirstSector = content_.innerCircleHighlightsFirstSector;
    tracking_->hapticFeedbackEnabled = content_.hapticFeedbackEnabled;
    tracking_->onPointerLocationUpdate = [this](QPointF point) { lookAt(point); };
    tracking_->onHover = [this](std::optional<int> position) { hover(position); };
    tracking_->onSelect = [this](const OrbikItem& item) { select(item); };
    tracking_->onDismiss = [this] {
        if (onDismiss) onDismiss();
    };

    appear_->changed = [this] { applyAppearance(); };
    // Blends between the two offsets: from (0,0) to (4,2), a value of 0.5 gives (2,1), and 1 gives
    // the target itself.
    eyes_->changed = [this] {
        if (!hub_) return;
        const double t = eyes_->value();
        hub_->setPupilOffset(eyesFrom_ + (eyesTo_ - eyesFrom_) * t);
    };
    // Passing this view as the context ends the connection when the view is destroyed, since the
    // shared state may live longer.
    connect(highlightState_.get(), &OrbikHighlightState::highlightedIndexChanged, this, [this] { followHighlight(); });
    // Gives the label the highlight the pie opens with; the sectors were already built with it. No
    // region callback can be set yet, so an owner has to ask for the first region itself.
    followHighlight();
}

// Defined here because the header only declares ScheduledMotion, and unique_ptr needs the complete
// type to delete it.
OrbikView::~OrbikView() = default;

QPalette OrbikView::drawingPalette() {
    // Roles the pie's palette leaves open come from the application's, as
    // in every widget.
    return appearancePalette(true).resolve(QApplication::palette());
}

PieSegmentView::Environment OrbikView::sectorEnvironment(const OrbikViewContent& content,
                                                         const DisplayAccessibility* displayAccessibility) {
    const DisplayAccessibilityOptions desktop =
        displayAccessibility ? displayAccessibility->options() : DisplayAccessibilityOptions{};
    return {desktop.reduceTransparency, desktop.reduceMotion, content.sharpBackdrop};
}

// Glass and content views each get one entry per item, in sector order, so an index means the same
// sector in both lists and in the highlight.
void OrbikView::buildRing(const PieSegmentView::Environment& environment) {
    ring_ = new QWidget(this);
    ring_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The ring covers only its own frame, so points in pie coordinates lose ring_->pos() before
    // use inside it: a centre at (300,300) with the ring at (100,100) becomes (200,200).
    ring_->setGeometry(PieSegmentView::frameFor(content_.menuCenter, content_.appearance.radius));
    // The hole is filled too: the cat is black, and a window behind as dark
    // as it or as bright as the white of its eyes would swallow it.
    auto* hubDisc = new PieHubDiscView(
        PieCenterHubView::behindCat(content_.appearance.innerRadius, content_.appearance.liquidGlass,
                                    content_.sharpBackdrop),
        content_.menuCenter - QPointF(ring_->pos()), ring_);
    hubDisc->setGeometry(ring_->rect());
    // A sector highlighted when the pie opens is shown so from the start
    // rather than springing there.
    const std::optional<int> h = highlightState_->highlightedIndex();
    auto makeLayer = [&](PieSegmentView::Layer layer, std::vector<PieSegmentView*>& views) {
        for (PieSegmentView::Fields& fields : sectorFields(content_, layer, h)) {
            auto* view = new PieSegmentView(std::move(fields), services_.scheduler, ring_);
            view->setAttribute(Qt::WA_TransparentForMouseEvents);
            view->setEnvironment(environment);
            view->setGeometry(ring_->rect());
            views.push_back(view);
        }
    };
    // All the glass is made before any content, so a sector's body cannot cover its neighbour's
    // icon or label.
    makeLayer(PieSegmentView::Layer::glass, glassViews_);
    makeLayer(PieSegmentView::Layer::content, contentViews_);
    // A sector that grew beyond the disc adds to the drawn region until it has settled back, so
    // the region is reported again then.
    for (auto* views : {&glassViews_, &contentViews_})
        for (PieSegmentView* sector : *views) sector->onBackAtRest = [this] { refreshDrawnRegion(); };
}

std::vector<PieSegmentView::Fields> OrbikView::sectorFields(const OrbikViewContent& content,
                                                            PieSegmentView::Layer layer,
                                                            std::optional<int> highlighted) {
    // Resolved once for the whole ring, not once per sector.
    const auto labels = Orbik::resolvedShortcutLabels(content.items);
    std::vector<PieSegmentView::Fields> result;
    result.reserve(content.items.size());
    for (std::size_t i = 0; i < content.items.size(); ++i) {
        PieSegmentView::Fields fields = PieSegmentView::fieldsFor(content.appearance, content.items, i, labels);
        fields.isHovered = highlighted && *highlighted == static_cast<int>(i);
        fields.glassInteractive = content.sectorGlassInteractive;
        // A command at this index decides alone; the unavailable flags count only without one.
        // Either list may be shorter than the items: flags {false, true} with three items disable
        // the second and leave the third as fieldsFor() made it.
        if (content.commands && i < content.commands->size())
            fields.appearsDisabled = (*content.commands)[i].kind.is<PieSubAction::Kind::Unavailable>();
        else if (i < content.unavailableItems.size() && content.unavailableItems[i])
            fields.appearsDisabled = true;
        fields.layer = layer;
        result.push_back(std::move(fields));
    }
    return result;
}

// Refused as a whole, with nothing changed, unless the pie opened with commands and both lists
// match its sector count. The views, the pointer layer and the label's geometry were all made for
// that count.
void OrbikView::updateCommands(std::vector<OrbikItem> items, std::vector<PieSubAction> commands) {
    if (!commandLabel_ || items.size() != content_.items.size() || commands.size() != content_.items.size()) return;
    content_.items = std::move(items);
    content_.commands = std::move(commands);
    const std::optional<int> h = highlightState_->highlightedIndex();
    // Only sectors whose fields differ are set again, so an update that changes one command leaves
    // the others undisturbed. The current highlight is carried into the new fields.
    const auto refresh = [&](PieSegmentView::Layer layer, const std::vector<PieSegmentView*>& views) {
        auto fields = sectorFields(content_, layer, h);
        for (std::size_t i = 0; i < views.size() && i < fields.size(); ++i)
            if (fields[i] != views[i]->fields()) views[i]->setFields(std::move(fields[i]));
    };
    refresh(PieSegmentView::Layer::glass, glassViews_);
    refresh(PieSegmentView::Layer::content, contentViews_);
    commandLabel_->setCommands(*content_.commands);
    // The pointer layer reports items from its own copy, and select() looks them up by id in
    // content_, so both must hold the same items.
    tracking_->items = content_.items;
    refreshDrawnRegion();
}

void OrbikView::buildHub() {
    const QPointF center = content_.menuCenter;
    const double r = content_.appearance.innerRadius;
    if (content_.commandsAppId) {
        // With an inner radius of 50, a scale of 0.5 gives a side of 50, while 0.9 is held to 0.7
        // and gives 70.
        const double side = 2 * r * std::clamp(content_.appearance.centerAppIconScale, 0.3, 0.7);
        // The icon's square sits a little below the centre so that the cat
        // peeking over it stays inside the hub.
        const QPointF squareCenter(center.x(), center.y() + 0.24163790246212125 * side);
        hubCenter_ = squareCenter;
        hubEyesCenter_ = squareCenter + CatHoldingAppIconView::eyesOffsetFromCenter(side);
        hubEyesDiameter_ = CatHoldingAppIconView::eyesDiameter(side);
        auto* hub = new CatHoldingAppIconView(*content_.commandsAppId, side,
                                              PieCenterCatEyesView::lookOffset(center, hubEyesCenter_,
                                                                               hubEyesDiameter_),
                                              services_.scheduler, {}, this);
        // The widget is larger than its icon square or offset from it, so it is moved until the
        // square's centre, not the widget's, lies on the wanted point, rounded to whole pixels.
        hub->move((squareCenter - hub->iconSquare().center()).toPoint());
        hub_ = hub;
    } else {
        // With an inner radius of 50, a scale of 1 gives a diameter of 58; a scale of 2 is held to
        // 1.2 and gives 69.6.
        const double diameter = 2 * r * 0.58 * std::clamp(content_.appearance.centerCatScale, 0.45, 1.2);
        hubCenter_ = center;
        hubEyesCenter_ = center;
        hubEyesDiameter_ = diameter;
        auto* hub = new PieCenterCatEyesView(diameter, QPointF(), true, services_.scheduler, {}, this);
        hub->move((center - QPointF(hub->width(), hub->height()) / 2).toPoint());
        hub_ = hub;
    }
    // The eyes' motion rests at 1, where the blend yields eyesTo_, so the target has to start as
    // the offset the hub already shows.
    eyesTo_ = hub_->pupilOffset();
}

double OrbikView::appearProgress() const { return appear_->value(); }

// Only the two full-size layers follow the view's size; ring and hub stay where the menu centre
// put them. Raising the pointer layer keeps it above everything else.
void OrbikView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (commandLabel_) commandLabel_->setGeometry(rect());
    tracking_->setGeometry(rect());
    tracking_->raise();
}

// Showing the pie again, or after prepareFirstFrame(), does not restart the growth.
void OrbikView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!appeared_) appear(0);
}

// Enters the animation 1/60 s in, about 14% of its 0.12 s before easing.
void OrbikView::prepareFirstFrame() {
    if (!appeared_) appear(firstFrameLead);
}

// Label frames are computed from the current size(), so the view needs its final size before this
// is asked. Each gets a pixel of margin on every side.
QRect OrbikView::drawnBounds() const {
    QRect bounds = hub_->geometry();
    for (const auto* views : {&glassViews_, &contentViews_})
        for (const PieSegmentView* sector : *views) bounds |= sector->drawnRect().translated(ring_->pos());
    if (commandLabel_)
        for (std::size_t i = 0; i < content_.commands->size(); ++i)
            if (const auto frame = commandLabel_->labelFrame(static_cast<int>(i), QSizeF(size())))
                bounds |= frame->toAlignedRect().adjusted(-1, -1, 1, 1);
    return bounds;
}

// An area of 100 by 80 at a scale of 1.5 gives an image of 150 by 120 pixels, with the area's top
// left corner at the image's origin.
QImage OrbikView::renderFrame(const QRect& area, bool translucent) {
    // In the window's own pixels, which a screen scaled up has more of.
    const double scale = devicePixelRatioF();
    QImage frame((QSizeF(area.size()) * scale).toSize(),
                 translucent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    frame.setDevicePixelRatio(scale);
    frame.fill(Qt::transparent);
    render(&frame, QPoint(), QRegion(area), QWidget::DrawChildren);
    return frame;
}

// Without a compositor the window is opaque and cut to what the pie draws;
// what shows under its translucent parts is then a dark fill rather than
// whatever was in memory.
void OrbikView::paintEvent(QPaintEvent* event) {
    if (window() && window()->testAttribute(Qt::WA_TranslucentBackground)) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(28, 28, 30));
}

// One pixel wider than the radius all round: a radius of 100 about (300,300) gives a square of 202
// starting at (199,199).
QRegion OrbikView::ringDisc() const {
    const double r = content_.appearance.radius + 1;
    return QRegion(QRectF(content_.menuCenter - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect(),
                   QRegion::Ellipse);
}

QRegion OrbikView::drawnRegion() const {
    // The ring as one disc, its gaps and its hole (with the hub's cat in it)
    // filled: a plain outline keeps the window's shape simple for the server,
    // whose mapping of the window slows with every notch of it.
    QRegion region = ringDisc();
    for (const auto* views : {&glassViews_, &contentViews_})
        for (const PieSegmentView* sector : *views) region += sector->drawnRegion().translated(ring_->pos());
    if (commandLabel_) region += commandLabel_->drawnRegion().translated(commandLabel_->pos());
    return region;
}

// Does not compare with the region reported before, so a receiver may get the same one twice in a
// row.
void OrbikView::refreshDrawnRegion() {
    if (onDrawnRegionChanged) onDrawnRegionChanged(drawnRegion());
}

// With instant opening or reduced motion no effects are created, and the progress goes straight to
// 1.
void OrbikView::appear(double alreadyElapsed) {
    pointerForEyes_ = content_.menuCenter;
    appeared_ = true;
    if (content_.appearsInstantly || reduceMotion) {
        appear_->jump(1);
        return;
    }
    // The ring and the hub grow and fade in as one group each.
    auto progress = [this] { return appear_->value(); };
    // The widget owns its effect, and the QPointer turns null when the effect is deleted. Each
    // effect grows about a point given in its own widget's coordinates.
    ringEffect_ = new PieAppearEffect(content_.menuCenter - QPointF(ring_->pos()), progress, ring_);
    ring_->setGraphicsEffect(ringEffect_);
    hubEffect_ = new PieAppearEffect(hubCenter_ - QPointF(hub_->pos()), progress, hub_);
    hub_->setGraphicsEffect(hubEffect_);
    appear_->animate(
        1, appearSeconds, [](double seconds) { return PieMotion::easeOut(seconds / appearSeconds); }, alreadyElapsed);
}

// Runs on each change of the appear motion. Removing an effect deletes it, so later calls find
// null pointers and do nothing.
void OrbikView::applyAppearance() {
    if (!appear_->isMoving()) {
        // Done: drawing straight is cheaper than through the effects.
        if (ringEffect_) ring_->setGraphicsEffect(nullptr);
        if (hubEffect_) hub_->setGraphicsEffect(nullptr);
        return;
    }
    if (ringEffect_) ringEffect_->update();
    if (hubEffect_) hubEffect_->update();
}

void OrbikView::followHighlight() {
    const std::optional<int> h = highlightState_->highlightedIndex();
    for (auto* views : {&glassViews_, &contentViews_}) {
        for (std::size_t i = 0; i < views->size(); ++i) {
            PieSegmentView* view = (*views)[i];
            PieSegmentView::Fields fields = view->fields();
            // No highlight, or an index beyond the ring, leaves every sector unhovered.
            fields.isHovered = h && *h == static_cast<int>(i);
            if (fields != view->fields()) view->setFields(std::move(fields));
        }
    }
    if (commandLabel_) commandLabel_->setHighlightedIndex(h);
    refreshDrawnRegion();
}

void OrbikView::lookAt(QPointF point) {
    pointerForEyes_ = point;
    if (!hub_) return;
    // Starts from the offset shown now, even halfway through a movement, so the pupils do not
    // jump. It must be read before the motion is reset to 0, which would change what is shown.
    eyesFrom_ = hub_->pupilOffset();
    eyesTo_ = PieCenterCatEyesView::lookOffset(point, hubEyesCenter_, hubEyesDiameter_);
    if (reduceMotion) {
        eyes_->jump(1);
        return;
    }
    eyes_->jump(0);
    eyes_->animate(1, eyesSpring.settlingDuration(), [](double seconds) { return eyesSpring.value(seconds); });
}

// The highlight takes the position as given, while the callback receives an item only for a
// position within the list and an empty value otherwise.
void OrbikView::hover(std::optional<int> position) {
    highlightState_->setHighlightedIndex(position);
    std::optional<OrbikItem> item;
    if (position && *position >= 0 && static_cast<std::size_t>(*position) < content_.items.size())
        item = content_.items[static_cast<std::size_t>(*position)];
    if (onHoverChanged) onHoverChanged(item);
}

// Finds the position by id, the first one if ids repeat, because the command behind a sector is
// known only by its index. An item no longer shown is ignored.
void OrbikView::select(const OrbikItem& item) {
    const auto& items = content_.items;
    const auto found = std::find_if(items.begin(), items.end(), [&](const OrbikItem& x) { return x.id == item.id; });
    if (found == items.end()) return;
    const auto choice =
        OrbikSelection::at(items, content_.commands, static_cast<int>(found - items.begin()));
    if (choice && onSelect) onSelect(*choice);
}

}  // namespace quillet
