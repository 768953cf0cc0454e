/*
 * Takes a snapshot of the held keys, pressed buttons and present windows as a test starts, and
 * compares later snapshots with it once the test ends. The comparison is repeated until nothing
 * new is left or the guard time runs out, and what remains is then reported as failures. The start
 * and the end each open a connection of their own, so only the snapshot passes between them.
 * Without a display at the start there is no snapshot, and the end does nothing.
 */
#include "support/DisplayLeftAsFound.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "support/Eventually.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace quillet::testing {

// Keys are kept as keycodes, the form in which the server reports them and a faked release takes
// them.
struct DisplayLeftAsFound::State {
    std::vector<KeyCode> keys;
    std::vector<unsigned> buttons;
    // Managed windows, minimised ones too, and menus, pies and tooltips:
    // the window manager manages none of those.
    std::vector<Window> windows;
};

namespace {

using State = DisplayLeftAsFound::State;

// Windows of a process the test stopped go once the server has seen it go,
// a moment after the test; short enough that a window left is reported
// within the test's time limit.
constexpr int goneGuardMs = 15000;

// Xlib's default handler would end the process at the first such error.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Windows may be destroyed while they are read: their errors say nothing.
template <typename F>
void ignoringErrors(Display* display, F&& read) {
    // Errors arrive asynchronously. This round trip hands those of earlier requests to the
    // previous handler; the one after read() collects its own before that handler returns. Calls
    // may nest, as in describe(): the inner one then puts ignoreErrors back.
    XSync(display, False);
    auto* previous = XSetErrorHandler(ignoreErrors);
    read();
    XSync(display, False);
    XSetErrorHandler(previous);
}

std::vector<Window> managedWindows(Display* display) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    // A missing property also gives Success, with type None, hence the check of type and format.
    // The length counts 32-bit units, so up to 65536 windows are read.
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                           1 << 16, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && type == XA_WINDOW && format == 32) {
        // Xlib hands over format 32 items as longs, even where a long has 64 bits.
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        windows.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return windows;
}


// Shown children of the root that no window manager manages: all of them
// when there is none.
std::vector<Window> unmanagedWindows(Display* display) {
    const bool managerRuns = windowManagerRuns(display);
    std::vector<Window> windows;
    ignoringErrors(display, [&] {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        // This leaves the lambda only, so the error handler is still restored.
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                (attributes.override_redirect || !managerRuns))
                windows.push_back(children[i]);
        }
        if (children) XFree(children);
    });
    return windows;
}

State read(Display* display) {
    State state;
    char keymap[32];
    XQueryKeymap(display, keymap);
    // Keycodes start at 8, and each has one bit of the map: keycode 37 is bit 5 of byte 4.
    for (int keycode = 8; keycode < 256; ++keycode)
        if (keymap[keycode / 8] & (1 << (keycode % 8))) state.keys.push_back(static_cast<KeyCode>(keycode));
    Window root = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &mask);
    // The button masks are consecutive bits: button 3 is Button1Mask shifted by 2, which is
    // Button3Mask.
    for (unsigned button = 1; button <= 5; ++button)
        if (mask & (Button1Mask << (button - 1))) state.buttons.push_back(button);
    state.windows = managedWindows(display);
    const auto unmanaged = unmanagedWindows(display);
    state.windows.insert(state.windows.end(), unmanaged.begin(), unmanaged.end());
    std::sort(state.windows.begin(), state.windows.end());
    return state;
}

// What is in `after` but not in `before`: {5, 9} and then {12, 9, 5} gives {12}. Both are sorted
// first because set_difference requires it.
template <typename T>
std::vector<T> added(std::vector<T> before, std::vector<T> after) {
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<T> result;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(result));
    return result;
}

// The class and title of the window, or of the first window inside it that
// has them (a frame holds its client).
std::string describe(Display* display, Window window, int depth = 0) {
    std::string description;
    ignoringErrors(display, [&] {
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint)) {
            description = std::string(hint.res_class ? hint.res_class : "");
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
            char* name = nullptr;
            if (XFetchName(display, window, &name) && name) {
                description += " \"" + std::string(name) + '"';
                XFree(name);
            }
            return;
        }
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        // Looks at most three levels below the window first asked about; the result is empty when
        // none of them has a class.
        if (depth >= 3 || !XQueryTree(display, window, &root, &parent, &children, &count)) return;
        for (unsigned i = 0; i < count && description.empty(); ++i)
            description = describe(display, children[i], depth + 1);
        if (children) XFree(children);
    });
    return description;
}

// Names the key's unshifted symbol in the first layout, or gives its number when it has none.
std::string keyName(Display* display, KeyCode keycode) {
    const char* name = XKeysymToString(XkbKeycodeToKeysym(display, keycode, 0, 0));
    return name ? name : "keycode " + std::to_string(keycode);
}

}  // namespace

bool windowManagerRuns(Display* display) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The count matters because the call also succeeds when the property is absent or of another
    // type, with no items.
    const bool runs = XGetWindowProperty(display, DefaultRootWindow(display),
                                         XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                                         XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                      count == 1;
    if (data) XFree(data);
    return runs;
}

// Defined here, where State is complete: unique_ptr needs that to delete it.
DisplayLeftAsFound::DisplayLeftAsFound() = default;
DisplayLeftAsFound::~DisplayLeftAsFound() = default;

void DisplayLeftAsFound::OnTestStart(const ::testing::TestInfo&) {
    // Should the display not open now, an earlier test's snapshot must not be compared with this
    // test's end.
    before_.reset();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    before_ = std::make_unique<State>(read(display));
    XCloseDisplay(display);
}

void DisplayLeftAsFound::OnTestEnd(const ::testing::TestInfo&) {
    if (!before_) return;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    State left;
    eventually(
        [&] {
            const State now = read(display);
            // Only additions count: a key already held when the test started is not blamed on it.
            // `left` keeps the last comparison, so after a timeout it holds what the reports below
            // name.
            left = {added(before_->keys, now.keys), added(before_->buttons, now.buttons),
                    added(before_->windows, now.windows)};
            return left.keys.empty() && left.buttons.empty() && left.windows.empty();
        },
        goneGuardMs);
    for (KeyCode keycode : left.keys) {
        ADD_FAILURE() << "the test left " << keyName(display, keycode) << " held";
        XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    }
    for (unsigned button : left.buttons) {
        ADD_FAILURE() << "the test left mouse button " << button << " held";
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    for (Window window : left.windows)
        ADD_FAILURE() << "the test left window 0x" << std::hex << window << std::dec << " (" << describe(display, window)
                      << ") on the display";
    // Waits until the server has handled the releases, so the next test's snapshot does not find
    // those keys still down.
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace quillet::testing
