#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include <QString>

namespace quillet {

class HelperProcess;

// The keeper of pressed commands' connections, a small program of Quillet's
// own (platform/x11/presskeeper). A GTK program runs a command pressed over
// AT-SPI inside its handling of the connection the press came over, a modal
// dialog's loop included, and hangs for good at the dialog's next key when
// anything comes over that connection meanwhile, or it closes; and nothing
// but a request over that connection tells when the command is over. The
// reader presses each command over a connection opened for that press
// alone, which it hands to the keeper first, over a channel taken from
// here; the keeper holds it open, and reads and drops what comes, until the
// program closes it or ends, whatever becomes of the reader and of Quillet.
// Only where one program has more than keptForEachProgram such connections
// is the oldest let go, its command the likeliest over. The keeper is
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

    // How many connections a program keeps held for the commands pressed
    // in it last.
    static constexpr int keptForEachProgram = 8;
    // `channel`, over which a connection to `pid` was handed to the keeper
    // before a press, once the press is made; the keeper holds the
    // connection until the program closes it or ends, or it is the oldest
    // of more than keptForEachProgram of the program's. Takes `channel`.
    void pressed(int channel, std::int32_t pid);

private:
    enum class Reply { taken, refused, gone, late, stopped };
    struct Held {
        int channel;
        std::int32_t pid;
    };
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
    // Oldest first; a channel the keeper closed went with its connection.
    std::deque<Held> held_;
};

}  // namespace quillet
