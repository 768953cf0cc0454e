#pragma once

#include <cstdint>

namespace quillet {

// What a recording field receives for the key the user pressed: its virtual
// key code, the hotkey mask of the modifiers held with it, and whether the
// Fn/Globe key was held.
struct CapturedKey {
    std::int64_t keyCode = 0;
    std::int64_t carbonModifiers = 0;
    bool fnHeld = false;

    bool operator==(const CapturedKey&) const = default;
};

// Whether the Fn/Globe key is held, as seen during one recording. It starts
// up: a key already held when the recording begins counts only once it has
// been released and pressed again.
struct FnGlobeRecordingState {
    bool modifierDown = false;
};

// One key event as the X server delivers it to the application.
struct RecordingKeyEvent {
    enum class Type { press, release };

    Type type = Type::press;
    std::uint32_t xKeycode = 0;   // the event's native scan code
    std::uint32_t coreState = 0;  // its native modifiers: the modifiers held before it
};

// What a running recording does with a key event.
struct RecordingKeyOutcome {
    enum class Kind {
        passOn,     // a modifier key (Fn/Globe included): modifier changes are never swallowed
        swallow,    // the release of a key: the focused control never sees it either
        escape,     // Escape, whatever modifiers are held
        moveFocus,  // Tab or Shift-Tab alone in a field that walks on with them: nothing is recorded
        capture,    // `key` is what the user pressed
        refuse,     // a key without a virtual key code: swallowed, never stored as a guess
    };

    Kind kind = Kind::passOn;
    CapturedKey key;

    bool operator==(const RecordingKeyOutcome&) const = default;
};

// What Tab and Shift-Tab alone are to a recording field. A trigger field lets
// them walk the focus on: a bare Tab grabbed desktop-wide would take the key
// from every program. A keystroke field records them: next field and
// previous field are keys an application is sent; Escape leaves it.
enum class RecordingTabKeys { walkFocus, record };

// Reads one key event of a recording, updating the Fn/Globe state it keeps.
// Auto-repeated presses are read like any other press. Tab with no modifier
// but Shift walks the focus on or is recorded as `tabKeys` says; with any
// other modifier it is recorded.
RecordingKeyOutcome readRecordingKey(const RecordingKeyEvent& event, FnGlobeRecordingState& fnState,
                                     RecordingTabKeys tabKeys);

// The keys of a captured combination, followed from the capture on until
// every one of them is up. Until then a trigger on that combination must stay
// away: grabbed again while its key is held, it would be handed the key's
// auto-repeat. Nor may the key's own presses, repeats and release reach the
// recording field, a button that Space would click into the next recording.
class CapturedKeysRelease final {
public:
    explicit CapturedKeysRelease(const CapturedKey& key);

    // Reads a key event that reached the application after the capture.
    void read(const RecordingKeyEvent& event);
    // Whether `event` is a press, repeat or release of the captured key
    // itself, not of one of its modifiers.
    bool isOfCapturedKey(const RecordingKeyEvent& event) const;
    bool isReleased() const { return !keyDown_ && heldModifiers_ == 0; }

private:
    std::int64_t keyCode_;
    std::int64_t modifiers_;
    bool keyDown_ = true;
    std::int64_t heldModifiers_;
};

}  // namespace quillet
