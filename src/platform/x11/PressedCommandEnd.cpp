/*
 * Judges from successive looks whether a pressed command is over, restarting a short quiet period
 * at each sign of activity.
 */
#include "platform/x11/PressedCommandEnd.h"

namespace quillet {

PressedCommandEnd::PressedCommandEnd(double pressedAt) : pressedAt_(pressedAt), lastSign_(pressedAt) {}

bool PressedCommandEnd::isOver(const Look& look) {
    // The first look with a tick count only sets the baseline, so it can't show the program busy.
    const bool busy = look.busyTicks && lastTicks_ && *look.busyTicks > *lastTicks_ + busyBetweenLooks &&
                      look.now - pressedAt_ < busyBound;
    if (look.busyTicks) lastTicks_ = look.busyTicks;
    if (look.dialogShown || busy) lastSign_ = look.now;
    // Pressed at 10.0 with no sign since, it is over from 12.0; with a dialog last seen at 15.0,
    // from 16.0.
    return !look.dialogShown && look.now - pressedAt_ >= dialogWait && look.now - lastSign_ >= afterDialog;
}

}  // namespace quillet
