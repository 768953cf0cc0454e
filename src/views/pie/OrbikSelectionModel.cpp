/*
 * Keeps what the open pie shows and turns key events and released modifiers into a selection, an
 * advance or a dismissal, handed on through callbacks. open() fills the state and close() empties
 * it; both raise opening_, by which running handlers notice that their pie has gone. The watch for
 * released modifiers has two stages: it is scheduled first, then installed by the scheduler or by
 * an earlier key event.
 */
#include "views/pie/OrbikSelectionModel.h"

#include "models/AppCommandsMenuItems.h"
#include "models/ModifierMaskConversion.h"

namespace quillet {

namespace {

constexpr std::int64_t escapeKeyCode = 53;
// A repeat closer than this to the last accepted advance is key bounce or a
// doubled delivery, not a new press.
constexpr double chordAdvanceMinimumInterval = 0.018;

}  // namespace

OrbikSelectionModel::OrbikSelectionModel(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<Haptics> haptics,
                                         std::shared_ptr<PieWindowSystem> windowSystem,
                                         std::function<bool()> hapticFeedbackEnabled)
    : scheduler_(std::move(scheduler)),
      haptics_(std::move(haptics)),
      windowSystem_(std::move(windowSystem)),
      hapticFeedbackEnabled_(std::move(hapticFeedbackEnabled)) {}

OrbikSelectionModel::~OrbikSelectionModel() {
    *alive_ = false;
    dropScheduledWatch();
    removeModifierChordReleaseMonitors();
}

// App commands win over an override, and an override over the menu's own items. An override that
// is present but empty gives an empty pie.
std::vector<OrbikItem> OrbikSelectionModel::itemsToShow(const Orbik& menu,
                                                        const std::optional<std::vector<OrbikItem>>& itemsOverride,
                                                        const std::optional<OrbikAppCommands>& appCommands) {
    if (appCommands) return AppCommandsMenuItems::pieItems(*appCommands);
    return itemsOverride ? *itemsOverride : menu.items;
}

// A running apps pie starts on sector 0, so its first advance goes to sector 1.
std::optional<int> OrbikSelectionModel::initialHighlight(const Orbik& menu) {
    return menu.kind == OrbikKind::runningApps ? std::optional<int>(0) : std::nullopt;
}

// Maps key codes to item positions. The first two rows both start at 0, so codes 18 and 83 each
// give 1; code 12 gives 10 and code 37 gives 20 + 8 = 28. A row that changes length shifts the
// first positions of the rows after it.
const std::map<std::int64_t, int>& OrbikSelectionModel::quickSelectIndexByKeyCode() {
    static const std::map<std::int64_t, int> table = [] {
        const std::vector<std::vector<std::int64_t>> rows{
            {29, 18, 19, 20, 21, 23, 22, 26, 28, 25},
            {82, 83, 84, 85, 86, 87, 88, 89, 91, 92},
            {12, 13, 14, 15, 17, 16, 32, 34, 31, 35},
            {0, 1, 2, 3, 5, 4, 38, 40, 37},
            {6, 7, 8, 9, 11, 45, 46},
        };
        const std::vector<int> firstPositions{0, 0, 10, 20, 29};
        std::map<std::int64_t, int> result;
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t k = 0; k < rows[row].size(); ++k)
                result[rows[row][k]] = firstPositions[row] + static_cast<int>(k);
        return result;
    }();
    return table;
}

// Ends the chord and its watch but, unlike close(), leaves the items and the highlight in place.
void OrbikSelectionModel::resetChordAndWatch() {
    dropScheduledWatch();
    removeModifierChordReleaseMonitors();
    chordNavigationHotkey.reset();
    chordNavigationIgnoreUntilMainKeyUp = false;
    lastChordAdvanceUptime_ = 0;
}

void OrbikSelectionModel::open(const Orbik& menu, std::vector<OrbikItem> items,
                               std::optional<std::vector<PieSubAction>> commands,
                               std::optional<HotkeyConfig> chordHotkey) {
    // A modifier monitor left from an earlier opening compares this number and ignores its events
    // from here on.
    ++opening_;
    displayedItems_ = std::move(items);
    displayedShortcutLabels_ = Orbik::resolvedShortcutLabels(displayedItems_);
    highlightState_ = std::make_shared<OrbikHighlightState>(haptics_, initialHighlight(menu));
    displayedMenuId_ = menu.id;
    displayedCommands_ = std::move(commands);
    // The chord's main key may still be down from opening the pie, so its presses must not advance
    // until it has been released.
    chordNavigationIgnoreUntilMainKeyUp = chordHotkey.has_value();
    chordNavigationHotkey = std::move(chordHotkey);
}

// Swaps the contents within the same opening: the highlight, the chord and a running modifier
// watch carry on.
void OrbikSelectionModel::replaceCommands(std::vector<OrbikItem> items, std::vector<PieSubAction> commands) {
    displayedItems_ = std::move(items);
    displayedShortcutLabels_ = Orbik::resolvedShortcutLabels(displayedItems_);
    displayedCommands_ = std::move(commands);
}

void OrbikSelectionModel::close() {
    // Lets handleKeyEvent() notice a close that happened inside a callback it set off.
    ++opening_;
    dropScheduledWatch();
    removeModifierChordReleaseMonitors();
    displayedCommands_.reset();
    highlightState_.reset();
    displayedItems_.clear();
    displayedShortcutLabels_.clear();
    displayedMenuId_.reset();
    chordNavigationHotkey.reset();
    chordNavigationIgnoreUntilMainKeyUp = false;
    lastChordAdvanceUptime_ = 0;
}

std::optional<OrbikSelection> OrbikSelectionModel::currentSelection() const {
    if (!highlightState_) return std::nullopt;
    return OrbikSelection::at(displayedItems_, displayedCommands_, highlightState_->highlightedIndex());
}

void OrbikSelectionModel::selectDisplayed(int index) {
    const std::optional<OrbikSelection> choice = OrbikSelection::at(displayedItems_, displayedCommands_, index);
    if (choice && onSelect) onSelect(*choice);
}

void OrbikSelectionModel::advanceRunningAppsSelection() {
    if (!highlightState_ || displayedItems_.empty()) return;
    const double now = scheduler_->uptime();
    // Measured from the last accepted advance: after one at 10.000 s, a press at 10.010 is dropped
    // and one at 10.020 counts. A dropped press does not move the time.
    if (now - lastChordAdvanceUptime_ < chordAdvanceMinimumInterval) return;
    lastChordAdvanceUptime_ = now;
    highlightState_->advanceSelection(static_cast<int>(displayedItems_.size()), hapticFeedbackEnabled());
}

std::optional<int> OrbikSelectionModel::positionForLabel(const QString& text) const {
    if (text.isEmpty()) return std::nullopt;
    const auto index = Orbik::itemIndex(text, displayedShortcutLabels_);
    // The labels are searched separately from the items, so the position found is checked against
    // the items too.
    if (!index || *index >= displayedItems_.size()) return std::nullopt;
    return static_cast<int>(*index);
}

// Returns whether the pie took the key. The order of the checks is a ranking: Escape comes before
// a typed label, a label before the key's position in the table, and the chord advances only when
// none of these claimed its key.
bool OrbikSelectionModel::handleKeyEvent(const PieKeyEvent& event) {
    // Keys typed before the pie showed come in order with the modifiers' own
    // changes, maybe before the watch's turn: a key that follows their
    // release finds the pie gone, as it would have with the watch in place.
    if (scheduledWatch_) {
        const std::uint64_t opening = opening_;
        installScheduledWatch();
        // Installing may find the modifiers already up and call onReleased at once. If that closed
        // or reopened the pie, this key no longer belongs to it.
        if (opening != opening_) return false;
    }
    const bool isChordKey = chordNavigationHotkey && chordNavigationHotkey->isAssigned() &&
                            chordNavigationHotkey->keyCode == event.keyCode;
    if (event.type == PieKeyEvent::Type::keyUp) {
        if (isChordKey) chordNavigationIgnoreUntilMainKeyUp = false;
        return false;
    }
    // A held key repeats its press; only the first one counts.
    if (event.isRepeat) return false;

    if (event.keyCode == escapeKeyCode) {
        if (onDismiss) onDismiss();
        return true;
    }
    std::optional<int> position = positionForLabel(event.charactersIgnoringModifiers);
    if (!position) position = positionForLabel(event.characters);
    if (position) {
        selectDisplayed(*position);
        return true;
    }
    const auto& byKeyCode = quickSelectIndexByKeyCode();
    if (auto found = byKeyCode.find(event.keyCode); found != byKeyCode.end()) {
        const auto q = static_cast<std::size_t>(found->second);
        // A position counts only if it has both a label and an item. Code 12 gives position 10, so
        // in a pie of 8 items it falls through to the chord check.
        if (q < displayedShortcutLabels_.size() && displayedShortcutLabels_[q] && q < displayedItems_.size()) {
            selectDisplayed(found->second);
            return true;
        }
    }
    // The modifiers must match exactly: one more held beside the chord's own means no advance.
    if (isChordKey && !chordNavigationHotkey->isBareFn() &&
        ModifierMaskConversion::maskFromEventFlags(event.modifierFlags) == chordNavigationHotkey->carbonModifiers) {
        if (chordNavigationIgnoreUntilMainKeyUp) return false;
        advanceRunningAppsSelection();
        return true;
    }
    return false;
}

// Does what the chord's keyUp does in handleKeyEvent(), for a release the caller learns of by
// itself.
void OrbikSelectionModel::noteChordTriggerKeyReleased() {
    if (chordNavigationHotkey) chordNavigationIgnoreUntilMainKeyUp = false;
}

void OrbikSelectionModel::scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey,
                                                                         std::function<void()> onReleased) {
    dropScheduledWatch();
    const auto required = static_cast<std::uint64_t>(HotkeyConfig::cgEventModifiers(hotkey.carbonModifiers));
    // A chord without modifiers has nothing to wait for; the watch scheduled before it is dropped
    // all the same.
    if (required == 0) return;
    scheduledWatch_ = ScheduledWatch{required, std::move(onReleased)};
    // The callback holds only a weak reference, so lock() fails once the model is destroyed and
    // the captured this is not touched.
    std::weak_ptr<bool> alive = alive_;
    modifierChordReleaseWorkItem_ = scheduler_->postAfter(0, [this, alive] {
        if (alive.lock()) installScheduledWatch();
    });
}

// Touches only the stage not yet installed; monitors already running are left to
// removeModifierChordReleaseMonitors().
void OrbikSelectionModel::dropScheduledWatch() {
    modifierChordReleaseWorkItem_.cancel();
    modifierChordReleaseWorkItem_ = {};
    scheduledWatch_.reset();
}

void OrbikSelectionModel::installScheduledWatch() {
    // Taken out first because dropScheduledWatch() clears it. An empty scheduledWatch_ also keeps
    // a later key event from installing the same watch twice.
    auto watch = std::exchange(scheduledWatch_, std::nullopt);
    dropScheduledWatch();
    // A pie that is not visible loses its watch without onReleased being called.
    if (!watch || !isVisible || !isVisible()) return;
    installModifierChordReleaseMonitors(watch->required, std::move(watch->onReleased));
}

void OrbikSelectionModel::installModifierChordReleaseMonitors(std::uint64_t required,
                                                              std::function<void()> onReleased) {
    removeModifierChordReleaseMonitors();
    if (!windowSystem_) return;
    // A modifier released before this point would bring no further change to report, so the
    // current flags are read first. One missing bit is enough: with 0b110 required, flags of 0b010
    // count as released.
    if ((windowSystem_->currentModifierFlags() & required) != required) {
        onReleased();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const std::uint64_t opening = opening_;
    auto token = windowSystem_->addModifierMonitor([this, alive, opening, required, onReleased](std::uint64_t flags) {
        if (!alive.lock() || opening != opening_) return;
        // Other modifiers may come and go; only the required ones matter.
        if ((flags & required) == required) return;
        removeModifierChordReleaseMonitors();
        onReleased();
    });
    if (token) modifierChordReleaseMonitors_.push_back(*token);
}

void OrbikSelectionModel::removeModifierChordReleaseMonitors() {
    for (auto token : modifierChordReleaseMonitors_)
        if (windowSystem_) windowSystem_->removeMonitor(token);
    modifierChordReleaseMonitors_.clear();
}

}  // namespace quillet
