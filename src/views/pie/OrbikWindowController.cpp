#include "views/pie/OrbikWindowController.h"

#include "platform/Scheduler.h"
#include "platform/Screens.h"
#include "services/config/ConfigManager.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OverlayPanel.h"
#include "views/pie/PieSectorGeometry.h"

namespace quillet {

namespace {

OrbikViewContent viewContent(const Orbik& menu, const OrbikSelectionModel& model, QPointF center,
                             const std::optional<OrbikAppCommands>& appCommands) {
    OrbikViewContent content;
    content.items = model.displayedItems();
    content.appearance = OrbikAppearance::of(menu);
    content.menuCenter = center;
    content.innerCircleHighlightsFirstSector = menu.kind == OrbikKind::runningApps;
    content.sectorGlassInteractive = false;
    content.appearsInstantly = menu.kind == OrbikKind::runningApps;
    content.commands = model.displayedCommands();
    if (appCommands) content.commandsAppBundleId = appCommands->bundleIdentifier;
    content.hapticFeedbackEnabled = model.hapticFeedbackEnabled();
    return content;
}

}  // namespace

OrbikWindowController::OrbikWindowController()
    : OrbikWindowController(Platform::shared(),
                            [] { return ConfigManager::shared().configuration().hapticFeedbackEnabled; }) {}

OrbikWindowController::OrbikWindowController(Platform platform, std::function<bool()> hapticFeedbackEnabled)
    : platform_(std::move(platform)),
      model_(platform_.scheduler, platform_.haptics, platform_.pieWindowSystem, std::move(hapticFeedbackEnabled)) {
    model_.onSelect = [this](const OrbikSelection& choice) { reportChoice(choice); };
    model_.onDismiss = [this] { hide(); };
    model_.isVisible = [this] { return isVisible(); };
}

// The keyboard is given back and the panel goes at once; onHide is not called.
OrbikWindowController::~OrbikWindowController() {
    *alive_ = false;
    removeMonitors();
    dropWindow();
}

OverlayPanel* OrbikWindowController::window() const { return window_; }

OrbikView* OrbikWindowController::view() const { return view_; }

bool OrbikWindowController::isVisible() const { return window_ && window_->isVisible(); }

void OrbikWindowController::show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
                                 std::optional<HotkeyConfig> navigationHotkeyForChordRepeat,
                                 std::optional<AppCommands> appCommands) {
    std::vector<OrbikItem> items = OrbikSelectionModel::itemsToShow(menu, itemsOverride, appCommands);
    if (items.empty()) return;
    if (window_) hide();
    model_.resetChordAndWatch();

    // Read once: on X each reading is a round trip to the server.
    const QPointF pointerOnScreens = platform_.screens ? platform_.screens->pointerLocation() : QPointF();
    const std::optional<ScreenInfo> screen =
        platform_.screens ? platform_.screens->screenContaining(pointerOnScreens) : std::nullopt;
    if (!screen) return;
    const QRect frame = screen->visibleFrame.toAlignedRect();
    const auto& windowSystem = platform_.pieWindowSystem;
    const bool compositing = !windowSystem || windowSystem->isCompositing();
    auto* panel = new OverlayPanel(frame, compositing);

    std::optional<std::vector<PieSubAction>> commands;
    if (appCommands) commands = appCommands->commands;
    model_.open(menu, OrbikSelectionModel::sortedBySector(std::move(items)), std::move(commands),
                std::move(navigationHotkeyForChordRepeat));

    const double radius = OrbikAppearance::of(menu).radius;
    const QPointF pointer = pointerOnScreens - QPointF(frame.topLeft());
    const QPointF center = PieSectorGeometry::ringCenter(pointer, QSizeF(frame.size()), radius);

    auto* view = new OrbikView(viewContent(menu, model_, center, appCommands), model_.highlightState(),
                               {platform_.haptics, platform_.scheduler, platform_.screens}, panel);
    view->setGeometry(panel->rect());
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
    window_ = panel;
    view_ = view;

    // Without a compositor nothing can be translucent: the panel is cut to the ring.
    if (!compositing) {
        const QRectF ring(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
        panel->setMask(QRegion(ring.toAlignedRect().adjusted(-1, -1, 1, 1), QRegion::Ellipse));
    }

    // The window must exist on the X server before the keyboard can be grabbed for it.
    panel->show();
    panel->raise();

    if (windowSystem) {
        localMonitor_ = windowSystem->addKeyMonitor(static_cast<std::uint64_t>(panel->winId()),
                                                    [this, alive](const PieKeyEvent& event) {
                                                        if (alive.lock()) model_.handleKeyEvent(event);
                                                    });
        // Closes this opening only: a later pie may already be up when the turn comes.
        const QPointer<OverlayPanel> opening(panel);
        screenParamsObserver_ = windowSystem->addScreenChangeObserver([this, alive, opening] {
            if (!alive.lock()) return;
            platform_.scheduler->post([this, alive, opening] {
                if (alive.lock() && opening && opening == window_) hide();
            });
        });
    }
}

void OrbikWindowController::removeMonitors() {
    const auto& windowSystem = platform_.pieWindowSystem;
    if (localMonitor_ && windowSystem) windowSystem->removeMonitor(*localMonitor_);
    localMonitor_.reset();
    if (screenParamsObserver_ && windowSystem) windowSystem->removeMonitor(*screenParamsObserver_);
    screenParamsObserver_.reset();
}

// The panel may be closing from inside one of its own event handlers (a
// click), so it is deleted once that handler has returned.
void OrbikWindowController::dropWindow() {
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
    window_ = nullptr;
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
    dropWindow();
    if (onHide) onHide();
}

}  // namespace quillet
