#include "views/pie/OrbikWindowController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QBackingStore>

#include "models/AppCommandsMenuItems.h"
#include "platform/DisplayAccessibility.h"
#include "platform/Scheduler.h"
#include "platform/Screens.h"
#include "platform/Workspace.h"
#include "services/actions/SystemActionRunner.h"
#include "services/config/ConfigManager.h"
#include "views/pie/MouseTrackingView.h"
#include "views/pie/OrbikHighlightState.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OverlayPanel.h"
#include "views/pie/PieSectorGeometry.h"
#include "views/pie/PieSegmentPictureCache.h"
#include "views/pie/PieSegmentView.h"
#include "views/design/MenuAppearance.h"

namespace quillet {

namespace {

// Whether nothing the sectors of a ring of `radius` centred at `center` draw
// can leave `room`: all of it lies within their frames.
bool framedWithin(QPointF center, double radius, QSizeF room) {
    return QRectF(QPointF(0, 0), room).contains(QRectF(PieSegmentView::frameFor(center, radius)));
}

bool drawsWithin(const OrbikAppearance& appearance, const std::vector<OrbikItem>& items, QSizeF room) {
    const QMarginsF reach = PieSegmentView::drawnReach(appearance, items);
    return reach.left() + reach.right() <= room.width() && reach.top() + reach.bottom() <= room.height();
}

// The menu's look, bounded to the usable area it opens on: however large
// the numbers stored, the pie fits the screen, a hovered sector with its paw
// and the quick-select keys included.
OrbikAppearance appearanceOn(const Orbik& menu, const std::vector<OrbikItem>& items, const QRect& frame) {
    const QSizeF room(frame.size());
    const OrbikAppearance stored = OrbikAppearance::of(menu);
    const OrbikAppearance look =
        stored.bounded(PieSegmentView::radiusDrawnWithin(std::min(room.width(), room.height()) / 2.0));
    if (framedWithin(QPointF(room.width() / 2, room.height() / 2), look.radius, room) ||
        drawsWithin(look, items, room))
        return look;
    // What reaches past the ring grows with it: the largest radius that
    // fits is searched for, to a thousandth of a point.
    double fits = 0;
    double overflows = look.radius;
    while (overflows - fits > 1e-3) {
        const double radius = (fits + overflows) / 2;
        (drawsWithin(stored.bounded(radius), items, room) ? fits : overflows) = radius;
    }
    return stored.bounded(fits);
}

// Where the ring centre goes for a pie opened at `pointer`: there, or moved
// in until all it draws is on the screen, in whole pixels, as the ring is
// drawn about a whole pixel.
QPointF ringCenterOn(QPointF pointer, QSizeF room, const OrbikAppearance& appearance,
                     const std::vector<OrbikItem>& items) {
    // Most openings are away from the edges; they measure nothing.
    if (framedWithin(pointer, appearance.radius, room)) return pointer;
    const QMarginsF reach = PieSegmentView::drawnReach(appearance, items);
    return PieSectorGeometry::ringCenter(pointer, room,
                                         QMarginsF(std::ceil(reach.left()), std::ceil(reach.top()),
                                                   std::ceil(reach.right()), std::ceil(reach.bottom())));
}

// An item whose system action cannot be carried out here says so by its look
// rather than by doing nothing when chosen.
std::vector<bool> unavailableItems(const std::vector<OrbikItem>& items, const Workspace* workspace) {
    std::vector<bool> unavailable;
    if (!workspace) return unavailable;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!SystemActionRunner::isUnavailable(items[i].action, *workspace)) continue;
        unavailable.resize(items.size());
        unavailable[i] = true;
    }
    return unavailable;
}

OrbikViewContent viewContent(const Orbik& menu, const OrbikAppearance& appearance, const std::vector<OrbikItem>& items,
                             const std::optional<std::vector<PieSubAction>>& commands,
                             const std::optional<OrbikAppCommands>& appCommands, bool hapticFeedbackEnabled,
                             QPointF center, const Workspace* workspace, bool sharpBackdrop) {
    OrbikViewContent content;
    content.items = items;
    content.appearance = appearance;
    content.menuCenter = center;
    content.innerCircleHighlightsFirstSector = menu.kind == OrbikKind::runningApps;
    content.sectorGlassInteractive = false;
    content.appearsInstantly = menu.kind == OrbikKind::runningApps;
    content.commands = commands;
    if (appCommands) content.commandsAppId = appCommands->bundleIdentifier;
    content.hapticFeedbackEnabled = hapticFeedbackEnabled;
    if (!commands) content.unavailableItems = unavailableItems(items, workspace);
    content.sharpBackdrop = sharpBackdrop;
    return content;
}

// Where the pie opens: where the pointer was when its trigger went down.
QPointF openingPoint(const Screens& screens) {
    if (const auto atTrigger = screens.pointerLocationAtHeldTrigger()) return *atTrigger;
    return screens.pointerLocation();
}

// The items of these menus follow the desktop: only their latest frame is
// worth keeping.
std::optional<QUuid> soleFrameOf(const Orbik& menu) {
    return menu.kind == OrbikKind::standard ? std::nullopt : std::optional(menu.id);
}

}  // namespace

OrbikWindowController::OrbikWindowController()
    : OrbikWindowController(
          Platform::shared(), [] { return ConfigManager::shared().configuration().hapticFeedbackEnabled; },
          [] { return menusToPrepare(ConfigManager::shared().configuration()); }) {}

OrbikWindowController::OrbikWindowController(Platform platform, std::function<bool()> hapticFeedbackEnabled,
                                             std::function<std::vector<Orbik>()> menusToPrepare)
    : platform_(std::move(platform)),
      model_(platform_.scheduler, platform_.haptics, platform_.pieWindowSystem, std::move(hapticFeedbackEnabled)),
      firstFrames_(keptFirstFrames),
      menusToPrepare_(std::move(menusToPrepare)) {
    model_.onSelect = [this](const OrbikSelection& choice) { reportChoice(choice); };
    model_.onDismiss = [this] { hide(); };
    model_.isVisible = [this] { return isVisible(); };
    // The window, and the first frames of the menus that always show the
    // same items, are made once the program runs, not at the first press.
    std::weak_ptr<bool> alive = alive_;
    if (platform_.scheduler)
        platform_.scheduler->post([this, alive] {
            if (!alive.lock()) return;
            panelFor(isCompositing());
            prepareKeptMenus();
        });
    // A first frame shows the ring as the desktop asked for motion and
    // transparency when it was drawn: those drawn ahead are drawn again.
    if (platform_.displayAccessibility)
        desktopChange_ = QObject::connect(platform_.displayAccessibility.get(), &DisplayAccessibility::changed,
                                          [this] { prepareKeptMenus(); });
}

std::vector<Orbik> OrbikWindowController::menusToPrepare(const PieConfiguration& configuration) {
    // Four pictures a sector: its glass and its content, at rest and hovered.
    const std::size_t mostSectors = PieSegmentPictureCache::sharedCapacity / 4;
    std::set<std::size_t> tapped;
    for (const auto& [fingers, index] : configuration.trackpadGestureTargets()) tapped.insert(index);
    std::vector<Orbik> menus;
    for (std::size_t i = 0; i < configuration.menus.size() && menus.size() < keptFirstFrames; ++i) {
        const Orbik& menu = configuration.menus[i];
        if (menu.kind != OrbikKind::standard || menu.items.empty() || menu.items.size() > mostSectors) continue;
        if (menu.hotkey.isAssigned() || tapped.contains(i)) menus.push_back(menu);
    }
    return menus;
}

// The keyboard is given back and the panel goes at once; onHide is not called.
OrbikWindowController::~OrbikWindowController() {
    *alive_ = false;
    QObject::disconnect(desktopChange_);
    removeMonitors();
    dropView();
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
    }
}

OverlayPanel* OrbikWindowController::window() const { return view_ ? panel_.data() : nullptr; }

OrbikView* OrbikWindowController::view() const { return view_; }

bool OrbikWindowController::isVisible() const { return view_ && panel_ && panel_->isVisible(); }

bool OrbikWindowController::isCompositing() const {
    return !platform_.pieWindowSystem || platform_.pieWindowSystem->isCompositing();
}

// Without a compositor the window is opaque and nothing shows through it.
bool OrbikWindowController::showsBehindSharp() const {
    return platform_.pieWindowSystem && platform_.pieWindowSystem->isCompositing() &&
           !platform_.pieWindowSystem->blursBehind();
}

// One window serves every opening: making and mapping a new one costs tens of
// milliseconds on X. Only a change of the compositor, which decides whether
// it can be translucent, replaces it, and a change of the screen's scale:
// Qt gives a window it has made the new scale without its widgets learning
// of it, and the shape the server keeps for the window would stay in the old
// scale's pixels, cutting the pie.
OverlayPanel* OrbikWindowController::panelFor(bool translucent) {
    if (panel_ && panel_->testAttribute(Qt::WA_TranslucentBackground) == translucent &&
        panel_->devicePixelRatioF() == panelScale_)
        return panel_;
    if (panel_) panel_->deleteLater();
    panel_ = new OverlayPanel(translucent);
    panel_->winId();
    panelScale_ = panel_->devicePixelRatioF();
    return panel_;
}

void OrbikWindowController::show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
                                 std::optional<HotkeyConfig> navigationHotkeyForChordRepeat,
                                 std::optional<AppCommands> appCommands) {
    std::vector<OrbikItem> items = OrbikSelectionModel::itemsToShow(menu, itemsOverride, appCommands);
    if (items.empty()) return;
    if (view_) hide();
    // The window is this opening's now: a first frame placed ahead in it is
    // placed again once the pie has closed.
    if (preparedView_ && placedFrame_)
        preparation_.push_front({placedFrame_->menu, [this, planned = *placedFrame_] { placeFirstFrame(planned); }});
    delete preparedView_.data();
    placedFrame_.reset();
    model_.resetChordAndWatch();

    // Read once: on X each reading is a round trip to the server, unless the
    // trigger's own key said where the pointer was.
    const QPointF pointerOnScreens = platform_.screens ? openingPoint(*platform_.screens) : QPointF();
    const std::optional<ScreenInfo> screen =
        platform_.screens ? platform_.screens->screenContaining(pointerOnScreens) : std::nullopt;
    if (!screen) return;
    const QRect frame = screen->visibleFrame.toAlignedRect();
    const bool compositing = isCompositing();
    OverlayPanel* panel = panelFor(compositing);

    std::optional<std::vector<PieSubAction>> commands;
    if (appCommands) commands = appCommands->commands;
    model_.open(menu, OrbikItem::sortedBySector(std::move(items)), std::move(commands),
                std::move(navigationHotkeyForChordRepeat));

    const QPointF pointer = pointerOnScreens - QPointF(frame.topLeft());
    const OrbikAppearance appearance = appearanceOn(menu, model_.displayedItems(), frame);
    const QPointF center = ringCenterOn(pointer, QSizeF(frame.size()), appearance, model_.displayedItems());

    // A new view for every opening: nothing of a closed pie reaches the next.
    OrbikView* view = placeView(viewContent(menu, appearance, model_.displayedItems(), model_.displayedCommands(),
                                            appCommands, model_.hapticFeedbackEnabled(), center,
                                            platform_.workspace.get(), showsBehindSharp()),
                                model_.highlightState(), frame, panel);
    std::weak_ptr<bool> alive = alive_;
    view->onSelect = [this, alive](const OrbikSelection& choice) {
        if (alive.lock()) reportChoice(choice);
    };
    view->onHoverChanged = [this, alive](const std::optional<OrbikItem>& item) {
        if (alive.lock() && onHoverChanged) onHoverChanged(item);
    };
    view->onDismiss = [this, alive] {
        if (alive.lock()) hide();
    };
    view_ = view;
    view->trackingLayer()->pointerOpenedAt(pointer);

    // The server shows the first frame as it maps the window, before this
    // program has painted anything in it.
    view->prepareFirstFrame();
    const PieFirstFrames::FirstFrame& first =
        firstFrames_.frameOf(*view, QRect(-view->pos(), panel->size()), compositing, soleFrameOf(menu));
    // Without a compositor nothing can be translucent: the window is cut to
    // what the pie draws, which follows the highlight: a hovered sector grows,
    // a command's label comes and goes.
    if (!compositing) {
        panel->setMask(first.shape);
        const QPointer<OverlayPanel> window(panel);
        view->onDrawnRegionChanged = [window, view](const QRegion& drawn) {
            if (window) window->setMask(drawn.translated(view->pos()));
        };
    }
    const auto& windowSystem = platform_.pieWindowSystem;
    if (windowSystem) {
        const auto window = static_cast<std::uint64_t>(panel->winId());
        if (compositing) windowSystem->setBlurBehind(window, view->ringDisc().translated(view->pos()));
        windowSystem->showFirstFrame(window, first.image);
    }
    panel->show();

    if (windowSystem) {
        // Closes this opening only: a later pie may already be up when the turn comes.
        const QPointer<OrbikView> opening(view);
        // Its first request to the server also sends the map on its way.
        // A pie whose keyboard went to the other programs, for a main thread
        // that did not answer, is over: the user has gone on without it, and
        // whatever its keys and modifiers did meanwhile chooses nothing.
        localMonitor_ = windowSystem->addKeyMonitor(
            static_cast<std::uint64_t>(panel->winId()),
            [this, alive](const PieKeyEvent& event) {
                if (alive.lock()) model_.handleKeyEvent(event);
            },
            [this, alive, opening] {
                if (alive.lock() && opening && opening == view_) hide();
            });
        screenParamsObserver_ = windowSystem->addScreenChangeObserver([this, alive, opening] {
            if (!alive.lock()) return;
            platform_.scheduler->post([this, alive, opening] {
                if (alive.lock() && opening && opening == view_) hide();
            });
        });
    }
    // Movements and clicks beyond the window, anywhere in the usable area, are the pie's.
    view->trackingLayer()->holdPointer();
}

void OrbikWindowController::updateAppCommands(std::vector<PieSubAction> commands) {
    if (!isVisible() || !model_.displayedCommands() || !view_->content().commandsAppId) return;
    if (commands.size() != model_.displayedItems().size() || commands == *model_.displayedCommands()) return;
    std::vector<OrbikItem> items = OrbikItem::sortedBySector(
        AppCommandsMenuItems::pieItems({*view_->content().commandsAppId, commands}));
    model_.replaceCommands(items, commands);
    view_->updateCommands(std::move(items), std::move(commands));
    // The window covers what the earlier commands could draw; a longer label
    // may reach beyond it.
    const QRect shown(-view_->pos(), panel_->size());
    const QRect drawn = view_->drawnBounds().intersected(view_->rect());
    if (shown.contains(drawn)) return;
    const QRect area = shown | drawn;
    const QPoint viewOrigin = panel_->pos() + view_->pos();
    panel_->setGeometry(area.translated(viewOrigin));
    view_->move(-area.topLeft());
    if (!isCompositing()) panel_->setMask(view_->drawnRegion().translated(view_->pos()));
}

void OrbikWindowController::catchUpWithPointer() {
    if (isVisible()) view_->trackingLayer()->catchUpWithPointer();
}

// The view spans the usable area of the screen, as the pie's coordinates do;
// the window around it covers only what the pie draws, so that the first
// frame is small to prepare and to composite.
OrbikView* OrbikWindowController::placeView(OrbikViewContent content, std::shared_ptr<OrbikHighlightState> highlight,
                                            const QRect& frame, OverlayPanel* panel) {
    auto* view = new OrbikView(std::move(content), std::move(highlight),
                               {platform_.haptics, platform_.scheduler, platform_.screens,
                                platform_.displayAccessibility},
                               panel);
    view->setGeometry(QRect(QPoint(0, 0), frame.size()));
    const QRect drawn = view->drawnBounds().intersected(view->rect());
    panel->setGeometry(drawn.translated(frame.topLeft()));
    view->move(-drawn.topLeft());
    return view;
}

void OrbikWindowController::prepare(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
                                    std::optional<AppCommands> appCommands) {
    std::vector<OrbikItem> items = OrbikSelectionModel::itemsToShow(menu, itemsOverride, appCommands);
    if (items.empty()) return;
    std::erase_if(preparation_, [&](const PreparationStep& step) { return step.menu == menu.id; });
    if (placedFrame_ && placedFrame_->menu == menu.id) {
        delete preparedView_.data();
        placedFrame_.reset();
    }
    planPreparation(menu, OrbikItem::sortedBySector(std::move(items)), appCommands);
    schedulePreparation();
}

// Places what the planned opening shows first; its first frame is drawn
// from it on the next turn.
void OrbikWindowController::placeFirstFrame(const PlannedFrame& planned) {
    if (view_ || !panel_ || !platform_.pieWindowSystem || !platform_.screens || platform_.screens->screens().empty())
        return;
    const QRect frame = platform_.screens->screens().front().visibleFrame.toAlignedRect();
    delete preparedView_.data();
    preparedView_ = placeView(planned.content,
                              std::make_shared<OrbikHighlightState>(platform_.haptics, planned.highlighted), frame,
                              panel_);
    placedFrame_ = planned;
    preparedView_->prepareFirstFrame();
}

void OrbikWindowController::drawFirstFrame() {
    if (!preparedView_ || !panel_ || !placedFrame_) return;
    firstFrames_.frameOf(*preparedView_, QRect(-preparedView_->pos(), panel_->size()), isCompositing(),
                         placedFrame_->soleFrameOf);
    delete preparedView_.data();
    placedFrame_.reset();
}

void OrbikWindowController::planPreparation(const Orbik& menu, const std::vector<OrbikItem>& items,
                                            const std::optional<AppCommands>& appCommands) {
    if (!platform_.screens || platform_.screens->screens().empty()) return;
    const QRect frame = platform_.screens->screens().front().visibleFrame.toAlignedRect();
    std::optional<std::vector<PieSubAction>> commands;
    if (appCommands) commands = appCommands->commands;
    const PlannedFrame planned{
        menu.id, soleFrameOf(menu),
        viewContent(menu, appearanceOn(menu, items, frame), items, commands, appCommands, model_.hapticFeedbackEnabled(),
                    QPointF(frame.width() / 2.0, frame.height() / 2.0), platform_.workspace.get(),
                    showsBehindSharp()),
        OrbikSelectionModel::initialHighlight(menu)};
    // The pictures of the sectors, one a step, which the frame is then made
    // of, and the outlines of the sectors hovered, which the window's size
    // takes in; the view's own sectors meet them in the shared cache.
    const PieSegmentView::Environment environment = OrbikView::sectorEnvironment(planned.content, platform_.displayAccessibility.get());
    for (const auto layer : {PieSegmentView::Layer::glass, PieSegmentView::Layer::content})
        for (const PieSegmentView::Fields& fields : OrbikView::sectorFields(planned.content, layer, std::nullopt))
            for (const bool hovered : {false, true})
                preparation_.push_back({menu.id, [fields, environment, hovered] {
                                            auto& cache = PieSegmentPictureCache::shared();
                                            const QPalette palette = OrbikView::drawingPalette();
                                            if (hovered)
                                                cache.outline(fields, environment, 1, palette);
                                            else
                                                cache.picture(fields, environment, 0, palette);
                                        }});
    preparation_.push_back({menu.id, [this, planned] { placeFirstFrame(planned); }});
    preparation_.push_back({menu.id, [this] { drawFirstFrame(); }});
}

void OrbikWindowController::prepareKeptMenus() {
    if (!menusToPrepare_) return;
    std::size_t planned = 0;
    for (const Orbik& menu : menusToPrepare_()) {
        if (menu.kind != OrbikKind::standard || menu.items.empty()) continue;
        if (planned++ == keptFirstFrames) break;
        prepare(menu);
    }
}

void OrbikWindowController::prepareNext() {
    preparationPosted_ = false;
    // An open pie has the window and the turns to itself; closing it
    // resumes.
    if (view_ || preparation_.empty()) return;
    const auto step = std::move(preparation_.front().run);
    preparation_.pop_front();
    step();
    schedulePreparation();
}

void OrbikWindowController::schedulePreparation() {
    if (preparationPosted_ || preparation_.empty() || !platform_.scheduler) return;
    preparationPosted_ = true;
    std::weak_ptr<bool> alive = alive_;
    platform_.scheduler->post([this, alive] {
        if (alive.lock()) prepareNext();
    });
}

void OrbikWindowController::removeMonitors() {
    const auto& windowSystem = platform_.pieWindowSystem;
    if (localMonitor_ && windowSystem) windowSystem->removeMonitor(*localMonitor_);
    localMonitor_.reset();
    if (screenParamsObserver_ && windowSystem) windowSystem->removeMonitor(*screenParamsObserver_);
    screenParamsObserver_.reset();
}

// The view may be closing from inside one of its own event handlers (a
// click), so it is deleted once that handler has returned.
void OrbikWindowController::dropView() {
    if (view_) {
        view_->trackingLayer()->releaseMouse();
        view_->hide();
        view_->deleteLater();
    }
    view_ = nullptr;
}

void OrbikWindowController::reportChoice(const OrbikSelection& choice) {
    if (const auto* item = choice.asItem()) {
        if (onItemSelected) onItemSelected(*item);
    } else if (const auto* command = choice.asSubAction()) {
        if (onCommandSelected) onCommandSelected(*command);
    }
}

void OrbikWindowController::hide() {
    model_.close();
    removeMonitors();
    dropView();
    if (panel_) panel_->hide();
    schedulePreparation();
    // The window's pixels are drawn anew at every opening: kept while the
    // pie rests, they would only take memory.
    releasePixels_.cancel();
    if (platform_.scheduler)
        releasePixels_ = platform_.scheduler->postAfter(pixelsKeptAfterClosing, [this, alive = std::weak_ptr(alive_)] {
            if (!alive.lock() || !panel_ || panel_->isVisible()) return;
            if (QBackingStore* store = panel_->backingStore()) store->resize(QSize(1, 1));
        });
    if (onHide) onHide();
}

}  // namespace quillet
