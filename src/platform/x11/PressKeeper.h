#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

namespace quillet {

class HelperProcess;

// The keeper of pressed commands' connections, a small program of Quillet's
// own (platform/x11/presskeeper). A GTK program runs a command pressed over
// AT-SPI inside its handling of the connection the press came over, a modal
// dialog's loop included, and hangs for good at the dialog's next key when
// anything comes over that connection meanwhile, or it closes. The reader
// that presses hands that connection to the keeper first, over a channel
// taken from here; the keeper holds it open, reads nothing of it until the
// reader has gone and then drops what comes. A watch of this side's looks
// at the program until it is done with the command (PressedCommandEnd) and
// has the keeper close the connection then; where Quillet goes first, the
// keeper holds it until the program closes it or ends. The keeper is
// started when a command is first pressed, outlives Quillet (its quit,
// SIGTERM, SIGKILL) only while it holds any connection, and ends once it
// holds none. Not thread-safe: the readers' lock serves.
class PressKeeper final {
public:
    // `program`: the keeper's executable.
    explicit PressKeeper(QString program);
    // Lets go of the keeper, which goes on while it holds any connection.
    ~PressKeeper();
    PressKeeper(const PressKeeper&) = delete;
    PressKeeper& operator=(const PressKeeper&) = delete;

    // The keeper's file name.
    static QString fileName();
    // Whether the keeper's program is there to be started.
    bool isInstalled() const;

    // One end of a channel whose other end the keeper holds, for one reader
    // to hand over the connection it presses a command over; the caller
    // closes it, or hands it to pressed(). -1, with a log line that says
    // why, when none can be had: no command is to be pressed then. Starts
    // the keeper where none runs, and waits for its word until `seconds`
    // pass or `stopSignal` (an eventfd) is written: not for the main thread.
    int channel(double seconds, int stopSignal);

    // How many connections a program may have kept waiting for the end of
    // its commands.
    static constexpr int keptForEachProgram = 2;
    // Whether a command may be pressed in `pid` now: it has fewer kept
    // connections than it may; waits for one of them to go until `seconds`
    // pass or `stopSignal` is written.
    bool awaitRoom(std::int32_t pid, double seconds, int stopSignal);
    // Every window shown now: what pressed() takes as there before a press.
    std::vector<unsigned long> windowsShown();
    // `channel`, over which a connection to `pid` was handed to the keeper
    // before a press, once the reader that pressed has ended; `before`:
    // windowsShown() just before the press. The keeper closes the
    // connection once the program is done with the command. Takes
    // `channel`.
    void pressed(int channel, std::int32_t pid, std::vector<unsigned long> before);

private:
    enum class Reply { taken, refused, gone, late, stopped };
    struct Watch;
    bool start();
    Reply awaitReply(double seconds, int stopSignal);
    // A keeper that answered no more is let be: it ends by itself once it
    // holds nothing, and the next press starts another.
    void forget();

    QString program_;
    std::shared_ptr<HelperProcess> process_;
    int control_ = -1;
    // Requests sent whose replies are not read yet: a reply waited for in
    // vain is read before the next one, which it would be taken for.
    int owed_ = 0;
    bool toldMissing_ = false;
    std::shared_ptr<Watch> watch_;
};

}  // namespace quillet
