#pragma once

// How long the pointer rests on a control before its tool tip shows, in
// every window of the program. The style each toolkit theme brings has a
// delay of its own; the program's settings keep the one it uses.
namespace quillet::ToolTipDelay {

// From now on, tool tips wait `milliseconds`.
void apply(int milliseconds);

}  // namespace quillet::ToolTipDelay
