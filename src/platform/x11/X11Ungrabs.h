#pragma once

#include <cstdint>
#include <vector>

struct xcb_connection_t;
typedef struct _XDisplay Display;

// Releases of grabs, each waited for until the server has carried it out,
// not only sent: a client that grabs the same as soon as the call returns is
// otherwise refused whenever the server serves it first, and a key made
// through another connection meanwhile still comes to the grab it ends.
namespace quillet::X11Ungrabs {

// Ends the keyboard grab of Qt's own connection, on which the program takes
// every grab of its own: taken outright, or set off by a key one of its
// passive grabs names. Nothing when there is none, or no X11 connection.
void keyboard();

// Lets go of the connection's passive grabs of the key on `window` with each
// of the modifier states.
void key(xcb_connection_t* connection, std::uint32_t window, int xKeycode, const std::vector<unsigned>& modifierStates);

// The same for the display's XInput2 passive grabs of the key, made for
// every master device.
void xinputKey(Display* display, std::uint32_t window, int xKeycode, const std::vector<unsigned>& modifierStates);

}  // namespace quillet::X11Ungrabs
