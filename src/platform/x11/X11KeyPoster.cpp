#include "platform/x11/X11KeyPoster.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QGuiApplication>

#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Ungrabs.h"

// Xlib defines names (Bool, Status, None, KeyPress...) that clash with Qt: it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace quillet {

namespace {

bool isDown(const char (&keys)[32], KeyCode code) { return (keys[code / 8] & (1 << (code % 8))) != 0; }

// Modifier keys the user still holds (the trigger's, say) whose modifier the
// keystroke does not carry: they would join the combination. Lock and Num
// Lock are left alone, since pressing them again would toggle them.
std::vector<KeyCode> heldForeignModifiers(Display* display, const char (&down)[32],
                                         const std::vector<KeyCode>& wanted) {
    XModifierKeymap* map = XGetModifierMapping(display);
    const int perModifier = map->max_keypermod;
    std::vector<KeyCode> held;
    for (int modifier : {ShiftMapIndex, ControlMapIndex, Mod1MapIndex, Mod4MapIndex, Mod5MapIndex}) {
        const KeyCode* codes = map->modifiermap + modifier * perModifier;
        const bool carried = std::any_of(codes, codes + perModifier, [&](KeyCode code) {
            return code && std::find(wanted.begin(), wanted.end(), code) != wanted.end();
        });
        if (carried) continue;
        for (int i = 0; i < perModifier; ++i)
            if (codes[i] && isDown(down, codes[i])) held.push_back(codes[i]);
    }
    XFreeModifiermap(map);
    return held;
}

}  // namespace

X11KeyPoster::X11KeyPoster(std::shared_ptr<X11Connection> connection) : x11_(std::move(connection)) {}

bool X11KeyPoster::isTrusted() const {
    if (!x11_ || !x11_->display()) return false;
    std::lock_guard lock(x11_->mutex());
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XTestQueryExtension(x11_->display(), &eventBase, &errorBase, &major, &minor);
}

// The toolkit makes every window of the program on its own connection, and
// the server hands each connection window ids from a range of its own.
bool X11KeyPoster::ownWindowHasFocus() const {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* own = x11 ? x11->connection() : nullptr;
    if (!own) return false;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(own, xcb_get_input_focus(own), nullptr);
    if (!reply) return false;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    const xcb_setup_t* setup = xcb_get_setup(own);
    return focus != XCB_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT &&
           (focus & ~setup->resource_id_mask) == setup->resource_id_base;
}

bool X11KeyPoster::postKey(std::int64_t keyCode, std::uint64_t flags) {
    if (!x11_ || !x11_->display()) return false;
    const auto keycode = VirtualKeyCodes::toXKeycode(keyCode);
    if (!keycode) return false;
    // While a trigger's key is still down, the passive grab it set off holds
    // the keyboard for this program, as the pie's grab does while it closes:
    // a key made now would come back to it instead of reaching the window in
    // front. Nothing of the program needs the keyboard once it types for the
    // user. The grab is Qt's connection's, the key this one's: the server
    // must have ended the one before it reads the other.
    X11Ungrabs::keyboard();
    Display* display = x11_->display();
    std::vector<KeyCode> modifiers;
    std::vector<KeyCode> lifted;
    {
        std::lock_guard lock(x11_->mutex());
        const std::pair<std::int64_t, KeySym> table[] = {
            {EventFlags::control, XK_Control_L},
            {EventFlags::option, XK_Alt_L},
            {EventFlags::shift, XK_Shift_L},
            {EventFlags::command, XK_Super_L},
        };
        char down[32];
        XQueryKeymap(display, down);
        std::vector<KeyCode> wanted;
        for (const auto& [flag, keysym] : table)
            if ((flags & static_cast<std::uint64_t>(flag)) != 0)
                if (KeyCode code = XKeysymToKeycode(display, keysym)) wanted.push_back(code);
        lifted = heldForeignModifiers(display, down, wanted);
        // A modifier the user already holds is not pressed, and so not
        // released under the user's finger either.
        for (KeyCode code : wanted)
            if (!isDown(down, code)) modifiers.push_back(code);
        for (KeyCode code : lifted) XTestFakeKeyEvent(display, code, False, CurrentTime);
        for (KeyCode code : modifiers) XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, static_cast<unsigned>(*keycode), True, CurrentTime);
        XFlush(display);
    }
    // Some applications miss a release that arrives together with its press.
    ::usleep(12000);
    std::lock_guard lock(x11_->mutex());
    XTestFakeKeyEvent(display, static_cast<unsigned>(*keycode), False, CurrentTime);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) XTestFakeKeyEvent(display, *it, False, CurrentTime);
    // The user's keys are still down: leave them so.
    for (KeyCode code : lifted) XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    return true;
}

}  // namespace quillet
