#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QUuid>

#include "models/HotkeyConfig.h"
#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "models/OrbikSelection.h"
#include "models/PieConfiguration.h"
#include "models/PieSubAction.h"
#include "platform/Platform.h"
#include "platform/PieWindowSystem.h"
#include "models/OrbikAppCommands.h"
#include "services/shell/PieMenuWindow.h"
#include "views/pie/OrbikSelectionModel.h"
#include "views/pie/OrbikViewContent.h"
#include "views/pie/PieFirstFrames.h"

namespace quillet {

class OrbikHighlightState;
class OrbikView;
class OverlayPanel;

// Opens and closes the pie. Each opening shows a new pie view over the usable
// area of the screen under the pointer with the ring at the pointer, in one
// overlay window kept between openings, takes the keyboard and the pointer
// without taking the focus, and reports choices through the callbacks; it
// never runs an item and never closes after a choice; its owner does both.
class OrbikWindowController final : public PieMenuWindow {
public:
    using AppCommands = OrbikAppCommands;

    // How many menus' first frames are kept from one opening to the next.
    static constexpr std::size_t keptFirstFrames = 4;
    // How long the closed pie's window keeps its pixels: a pie opened again
    // soon paints into them; one opened after a rest paints into new ones.
    static constexpr double pixelsKeptAfterClosing = 1.0;

    // On the installed platform, with the stored configuration's haptic switch.
    OrbikWindowController();
    // `hapticFeedbackEnabled` reads the configuration's switch at the moment
    // of each opening and each advance; the first frames of
    // `menusToPrepare`, when given, are drawn once the program runs, a
    // sector at a time, so that nothing else waits long for them.
    OrbikWindowController(Platform platform, std::function<bool()> hapticFeedbackEnabled,
                          std::function<std::vector<Orbik>()> menusToPrepare = {});

    // The menus whose first frames are worth drawing before any press: those
    // a trigger can open that always show the same items, few enough
    // that their pictures are kept, in the order of the configuration and no
    // more than are kept.
    static std::vector<Orbik> menusToPrepare(const PieConfiguration& configuration);
    // Whether first frames are still being drawn ahead of the first press.
    bool isPreparing() const { return !preparation_.empty(); }
    std::size_t keptFrameCount() const { return firstFrames_.size(); }
    ~OrbikWindowController() override;
    OrbikWindowController(const OrbikWindowController&) = delete;
    OrbikWindowController& operator=(const OrbikWindowController&) = delete;

    void show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride = std::nullopt,
              std::optional<HotkeyConfig> navigationHotkeyForChordRepeat = std::nullopt,
              std::optional<AppCommands> appCommands = std::nullopt) override;
    // Closes the pie; calls onHide every time, also when nothing was open.
    void hide() override;
    void updateAppCommands(std::vector<PieSubAction> commands) override;
    // Queued behind what is being prepared; a request for a menu replaces
    // its earlier one still waiting. Nothing is drawn while a pie is open:
    // the opening has the window and the turns of the event loop to itself.
    void prepare(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride = std::nullopt,
                 std::optional<AppCommands> appCommands = std::nullopt) override;

    // The open pie's window, cut to what the pie draws; null while closed.
    OverlayPanel* window() const;
    OrbikView* view() const;
    bool isVisible() const override;
    std::optional<QUuid> displayedMenuId() const override { return model_.displayedMenuId(); }
    const std::vector<OrbikItem>& displayedItems() const { return model_.displayedItems(); }
    const std::optional<std::vector<PieSubAction>>& displayedCommands() const { return model_.displayedCommands(); }
    std::shared_ptr<OrbikHighlightState> highlightState() const { return model_.highlightState(); }

    std::optional<HotkeyConfig> chordNavigationHotkey() const override { return model_.chordNavigationHotkey; }
    bool chordNavigationIgnoreUntilMainKeyUp() const override { return model_.chordNavigationIgnoreUntilMainKeyUp; }
    void setChordNavigationIgnoreUntilMainKeyUp(bool ignore) override {
        model_.chordNavigationIgnoreUntilMainKeyUp = ignore;
    }
    bool isChordRepeatSuppressed() const { return model_.isChordRepeatSuppressed(); }
    void noteChordTriggerKeyReleased() { model_.noteChordTriggerKeyReleased(); }

    void catchUpWithPointer() override;
    std::optional<OrbikSelection> currentSelection() const override { return model_.currentSelection(); }
    void advanceRunningAppsSelection() override { model_.advanceRunningAppsSelection(); }
    void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey,
                                                        std::function<void()> onReleased) override {
        model_.scheduleClickModeModifierChordReleaseDismissal(hotkey, std::move(onReleased));
    }

private:
    // Hands a choice made with the pointer or a key to the owner's callback.
    void reportChoice(const OrbikSelection& choice);
    void removeMonitors();
    void dropView();
    bool isCompositing() const;
    // Whether the window behind the pie shows through it unblurred.
    bool showsBehindSharp() const;
    OverlayPanel* panelFor(bool translucent);
    OrbikView* placeView(OrbikViewContent content, std::shared_ptr<OrbikHighlightState> highlight,
                         const QRect& frame, OverlayPanel* panel);
    // A first frame to draw ahead, as an opening in the middle of the
    // first screen shows it.
    struct PlannedFrame {
        QUuid menu;
        std::optional<QUuid> soleFrameOf;
        OrbikViewContent content;
        std::optional<int> highlighted;
    };
    struct PreparationStep {
        QUuid menu;
        std::function<void()> run;
    };
    void placeFirstFrame(const PlannedFrame& planned);
    void drawFirstFrame();
    // Queues the drawing of a first frame: a step for each picture of a
    // sector, one to place the view and one to draw it.
    void planPreparation(const Orbik& menu, const std::vector<OrbikItem>& items,
                         const std::optional<AppCommands>& appCommands);
    // Queues the first frames of the menus worth drawing ahead.
    void prepareKeptMenus();
    void prepareNext();
    void schedulePreparation();

    Platform platform_;
    OrbikSelectionModel model_;
    // Kept from one opening to the next, hidden while the pie is closed.
    QPointer<OverlayPanel> panel_;
    // The scale of the screen when the window was made.
    double panelScale_ = 1;
    // The open pie's view; null while closed.
    QPointer<OrbikView> view_;
    PieFirstFrames firstFrames_;
    std::function<std::vector<Orbik>()> menusToPrepare_;
    QMetaObject::Connection desktopChange_;
    // Steps of drawing first frames ahead of the first press, one per turn
    // of the event loop.
    std::deque<PreparationStep> preparation_;
    bool preparationPosted_ = false;
    ScheduledTask releasePixels_;
    // Placed for drawing a first frame on the next step.
    QPointer<OrbikView> preparedView_;
    std::optional<PlannedFrame> placedFrame_;
    std::optional<PieWindowSystem::MonitorToken> localMonitor_;
    std::optional<PieWindowSystem::MonitorToken> screenParamsObserver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillet
