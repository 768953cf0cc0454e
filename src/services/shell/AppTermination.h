#pragma once

// How the program ends when the user quits it or a relaunch replaces it.
namespace quillet::AppTermination {

// Leaves the event loop (nested ones too) at once; the shell's teardown then
// runs on the way out. No window is asked to close first: a window that only
// hides on closing (the settings) would otherwise cancel the quit, and the
// permissions introduction would count as finished.
void terminate();

}  // namespace quillet::AppTermination
