#pragma once

#include <cstdint>
#include <optional>

typedef struct _XDisplay Display;

namespace quillet {

// XInput2 raw key events on Qt's own X connection. They come from the root
// window whatever window has the focus and whoever holds the keyboard, so
// they tell that a key moved even when its core event went to another
// client; raw button presses likewise tell of a click on another client's
// window. One selection serves every user on the connection: the keys stay
// selected while anyone wants them, the button presses too. Main thread only.
class X11RawKeyEvents final {
public:
    struct Event {
        bool press = true;
        int xKeycode = 0;
        // The server's time of the key's move; its core event carries the same.
        std::uint32_t time = 0;
    };

    static X11RawKeyEvents& shared();

    // False without an X display or without XInput2; the extension is looked
    // up once, on the first call.
    bool subscribe();
    void unsubscribe();
    // The same for mouse button presses.
    bool subscribeButtonPresses();
    void unsubscribeButtonPresses();

    // The raw key event in an xcb event Qt hands to native event filters.
    std::optional<Event> parse(const void* xcbEvent) const;

    // A key event that an XInput2 key grab of this connection brought, as
    // the core event of a key grab would tell it.
    struct GrabbedKey {
        Event key;
        // The modifiers in effect before the key, the core state's bits.
        unsigned modifiers = 0;
        // Where the pointer was, on the root window.
        int rootX = 0;
        int rootY = 0;
    };
    std::optional<GrabbedKey> parseGrabbedKey(const void* xcbEvent) const;
    // Whether the xcb event is a raw press of a mouse button, the wheel's
    // turns aside.
    bool isButtonPress(const void* xcbEvent) const;

private:
    X11RawKeyEvents() = default;
    bool lookUpExtension(Display* display);
    // One more or one fewer user of a kind of event, counted in `subscribers`.
    bool join(int& subscribers);
    void leave(int& subscribers);
    void select(Display* display);

    bool lookedUp_ = false;
    int opcode_ = -1;
    int subscribers_ = 0;
    int buttonSubscribers_ = 0;
};

}  // namespace quillet
