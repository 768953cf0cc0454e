#pragma once

#include <optional>

namespace quillet {

// Tells, from a look at a program every now and then, when it is done with
// a command pressed in it over AT-SPI. Nothing the program says shows it:
// it answers alike inside the command and out of it. But a command that
// runs on after the press runs a loop of its own for a dialog it shows (a
// file chooser, a question), and the program works to show it. So the
// command counts as over once no dialog that appeared after the press is
// left, some time after the last one went, and none came within some time
// of the press while the program was idle; a program kept busy tells
// nothing more after a while. Looking on after the end costs only the
// wait: ending too soon would hang the program.
class PressedCommandEnd final {
public:
    struct Look {
        // Seconds since a fixed point.
        double now = 0;
        // A dialog of the program's that appeared after the press is shown
        // (or minimised).
        bool dialogShown = false;
        // The processor time the program has used, in clock ticks; none
        // when it cannot be read.
        std::optional<unsigned long long> busyTicks;
    };

    // How long after the press the command is waited for to show a dialog.
    static constexpr double dialogWait = 2.0;
    // How long after its last dialog went a command may show another.
    static constexpr double afterDialog = 1.0;
    // A program that used more than this many ticks since the last look is
    // busy, and may still be making a dialog: looked at again.
    static constexpr unsigned long long busyBetweenLooks = 3;
    // How long after the press the program being busy keeps the command on.
    static constexpr double busyBound = 30.0;

    explicit PressedCommandEnd(double pressedAt);

    // Takes one look; true once the command is over.
    bool isOver(const Look& look);

private:
    double pressedAt_;
    // The last look that saw a dialog, or the program busy.
    double lastSign_;
    std::optional<unsigned long long> lastTicks_;
};

}  // namespace quillet
