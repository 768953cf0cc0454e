#pragma once

#include "platform/x11/WindowManagerHandovers.h"

// Xlib's macros must come after Qt's headers: include this header last.
#include "support/KeyHolder.h"
#include "support/ManagerSelectionOwner.h"

namespace quillet::testing {

// A window manager of the test's own, as far as keys go, that takes over as
// real ones do: it takes the selection first, grabs its keys afterwards and
// then shows its check window; replaced, it keeps its grabs until it ends.
// It goes by names of its own (names()), which the watch under test is
// given, so that the display's real window manager is left alone.
class FakeWindowManager {
public:
    static WindowManagerNames names() { return {"_QUILLET_TEST_WM_S", "_QUILLET_TEST_SUPPORTING_WM_CHECK"}; }

    explicit FakeWindowManager(KeyHolder::Kind kind) : keys_(kind), selection_(names().selectionPrefix) {}

    // Takes the selection from the one that had it, as --replace does.
    void takeOver() {
        selection_.start();
        selection_.sync();
    }
    bool grab(KeySym sym, unsigned modifiers) { return keys_.grab(sym, modifiers); }
    void showCheckWindow() {
        selection_.publishCheckWindow(names().checkProperty);
        selection_.sync();
    }
    // Whether a watch follows it as the window manager.
    bool followed() { return selection_.followedFor(StructureNotifyMask); }
    // Its windows go, then its grabs.
    void end() {
        selection_.withdrawCheckWindow(names().checkProperty);
        selection_.stop();
        selection_.sync();
        keys_.end();
    }

private:
    KeyHolder keys_;
    ManagerSelectionOwner selection_;
};

}  // namespace quillet::testing
