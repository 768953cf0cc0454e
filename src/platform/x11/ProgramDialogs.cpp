/*
 * Looks from outside at another program, through the X server and /proc, for signs that it shows a
 * new dialog or is working. The caller takes a list from shown() before the press and passes it to
 * showsNewDialog(), which then considers only windows that have appeared since. Both share one X
 * connection, opened at the first need; without it they report no windows and no dialog.
 * busyTicks() needs no X connection.
 */
#include "platform/x11/ProgramDialogs.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/x11/X11Connection.h"

// Xlib defines names (Bool, Status, None...) that clash with Qt: it comes last.
#include <X11/Xlib.h>

namespace quillet {

ProgramDialogs::ProgramDialogs() = default;

ProgramDialogs::~ProgramDialogs() = default;

X11Connection* ProgramDialogs::connection() {
    // Opening is tried once, whichever thread comes first; if it gives no connection, later calls
    // do not try again.
    std::call_once(opened_, [this] { x11_ = X11Connection::open(); });
    return x11_ && x11_->display() ? x11_.get() : nullptr;
}

std::vector<unsigned long> ProgramDialogs::shown() {
    X11Connection* x11 = connection();
    if (!x11) return {};
    std::vector<unsigned long> windows = x11->cardinals(x11->root(), "_NET_CLIENT_LIST");
    if (!windows.empty()) return windows;
    // With no client list to go by, the root's viewable children are taken instead. A window can
    // vanish between the tree query and the reading of its attributes, which the X server answers
    // with an error.
    x11->trapped([&] {
        Display* display = x11->display();
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, x11->root(), &root, &parent, &children, &count) || !children) return;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                windows.push_back(children[i]);
        }
        XFree(children);
    });
    return windows;
}

bool ProgramDialogs::showsNewDialog(std::int32_t pid, const std::vector<unsigned long>& before,
                                    const std::optional<std::vector<unsigned long>>& until) {
    X11Connection* x11 = connection();
    if (!x11) return false;
    for (const unsigned long window : shown()) {
        if (std::ranges::find(before, window) != before.end()) continue;
        // Where `until` is given, a window must also be in that later list, so one that appeared
        // after it was taken does not count.
        if (until && std::ranges::find(*until, window) == until->end()) continue;
        const auto standsFor = x11->cardinal(window, "WM_TRANSIENT_FOR");
        // A dialog also counts as the program's when the window it stands for belongs to `pid`,
        // even if its own process is another or unknown.
        const bool ofProgram =
            x11->processOf(window) == pid || (standsFor && *standsFor && x11->processOf(*standsFor) == pid);
        if (!ofProgram) continue;
        // Being transient for another window is enough; otherwise the window must declare the
        // dialog type or the modal state.
        if (standsFor && *standsFor) return true;
        const auto types = x11->atoms(window, "_NET_WM_WINDOW_TYPE");
        if (std::ranges::find(types, x11->atom("_NET_WM_WINDOW_TYPE_DIALOG")) != types.end()) return true;
        const auto states = x11->atoms(window, "_NET_WM_STATE");
        if (std::ranges::find(states, x11->atom("_NET_WM_STATE_MODAL")) != states.end()) return true;
    }
    return false;
}

std::optional<unsigned long long> ProgramDialogs::busyTicks(std::int32_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // The program's name, in parentheses, may hold anything: the fields
    // are counted after its end. User and system time are the 14th and
    // 15th fields, the 12th and 13th after it.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    unsigned long long user = 0, system = 0;
    // The first field after the name is the 3rd of the line, so skipping 11 passes the 3rd to the
    // 13th and leaves the 14th to be read next. A line that is too short fails the read below.
    for (int n = 1; n <= 11 && fields >> field; ++n) {}
    if (!(fields >> user >> system)) return std::nullopt;
    return user + system;
}

}  // namespace quillet
