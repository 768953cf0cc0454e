#pragma once

#include <memory>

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
// reader has gone and then drops what comes, and closes it once the program
// has closed it or ended. It is started when a command is first pressed,
// outlives Quillet (its quit, SIGTERM, SIGKILL) only while it holds any
// connection, and ends once it holds none. Not thread-safe: the readers'
// lock serves.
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

    // One end of a channel whose other end the keeper holds, for one reader
    // to hand over the connection it presses a command over; the caller
    // closes it. -1, with a log line that says why, when none can be had:
    // no command is to be pressed then. Starts the keeper where none runs,
    // and waits for its word until `seconds` pass or `stopSignal` (an
    // eventfd) is written: not for the main thread.
    int channel(double seconds, int stopSignal);

private:
    enum class Reply { taken, refused, gone, late, stopped };
    bool start();
    Reply awaitReply(double seconds, int stopSignal);
    // A keeper that answered no more is let be: it ends by itself once it
    // holds nothing, and the next press starts another.
    void forget();

    QString program_;
    std::shared_ptr<HelperProcess> process_;
    int control_ = -1;
    bool toldMissing_ = false;
};

}  // namespace quillet
