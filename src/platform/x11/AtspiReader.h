#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/x11/AtspiLibrary.h"
#include "platform/x11/AtspiReaderProtocol.h"
#include "platform/x11/PressKeeper.h"

namespace quillet {

class HelperProcess;

// Other applications' menus read by the accessibility reader, a program of
// Quillet's own that it starts the first time a menu is read and asks one
// request at a time. libatspi runs there, never in this process, whose main
// loop would dispatch the library's connections at the same time as the
// thread that reads (GTK programs are reached over connections of their
// own that libatspi puts on the default GLib context). The reader lives as
// long as the program, whichever thread started it, and ends with it. One
// that does not answer in time is ended and the caller told the object is
// gone; one that ended, or whose bus went away, is replaced at the next
// read.
class AtspiReader final : public AtspiLibrary {
public:
    struct Deadlines {
        // How long the start of a reader, and its first contact with the
        // bus, may take.
        double connect = 10;
        // How long a request may take beyond what libatspi itself allows
        // the application (its time-out, and two seconds for one that just
        // started).
        double slack = 3;
    };

    // `program`: the reader's executable.
    explicit AtspiReader(QString program);
    AtspiReader(QString program, Deadlines deadlines);
    ~AtspiReader() override;
    AtspiReader(const AtspiReader&) = delete;
    AtspiReader& operator=(const AtspiReader&) = delete;

    // The reader's file name.
    static QString fileName();
    // Where the reader is looked for, in order: beside the program (a build
    // folder) and in the installed library folder relative to the program.
    static QStringList standardPaths();
    // The reader from the first of `paths` that exists; null, with a log
    // line that says why, when none does.
    static std::unique_ptr<AtspiReader> find(const QStringList& paths);
    // The keeper of pressed commands' connections that the reader find()
    // takes from `paths` presses with; empty when there is no reader.
    static QString pressKeeperFor(const QStringList& paths);

    bool connect() override;
    bool isConnected() const override;
    bool lostTheBus() const override;
    MenuBar menuBar(std::int32_t pid, double timeout) override;
    std::optional<Children> children(const AtspiRef& object, double timeout) override;
    bool isPopupMenu(const AtspiRef& object, double timeout) override;
    std::optional<QString> name(const AtspiRef& object, double timeout) override;
    std::optional<bool> isEnabled(const AtspiRef& object, double timeout) override;
    std::optional<bool> isWindowActive(const AtspiRef& object, double timeout) override;
    std::optional<QString> keyBinding(const AtspiRef& object, double timeout) override;
    // The reader presses over a connection to the application opened for
    // that press alone, and hands it to the keeper (PressKeeper) before it
    // presses: at-spi2-atk answers the press of a GTK menu item first and
    // then runs its command inside its handling of that connection, a modal
    // dialog's own loop included, and anything coming over that connection
    // meanwhile, or its end, has the program wait on itself for good at the
    // dialog's next key. The keeper holds it until the program closes it,
    // whatever becomes of this reader and of Quillet; reads and later
    // presses go over other connections, at once. No command is pressed
    // where the keeper cannot be had. (A program that offers no connection
    // of its own is pressed over the shared bus.) A press the program does
    // not answer in time was sent all the same, and is not pressed again.
    Accessibility::Error press(const AtspiRef& object, std::int32_t pid, double timeout) override;
    void stop() override;

    // How long a request may take in all.
    double deadlineFor(double timeout) const;

private:
    struct Objects;
    struct Said {
        int level = 0;
        std::string text;
        bool operator==(const Said&) const = default;
    };
    // How a request went: answered, in time or `late`; or not, the bus
    // gone, the reader gone by itself, the reader dropped for not answering
    // in time or breaking the stream, the program quitting, or not asked
    // at all (no reader, an object of an earlier one).
    enum class Reply { answered, late, busGone, readerGone, readerDropped, stopped, notAsked };
    struct Answer {
        Reply how = Reply::notAsked;
        // The operation's fields.
        std::string fields;
        bool isAnswered() const { return how == Reply::answered || how == Reply::late; }
    };

    bool start();
    // Ends the running reader; every object it handed out goes with it.
    void end();
    // Logs how a reader that ended by itself ended.
    void tellEnd();
    // `descriptor`, unless it is -1, goes with the request.
    Answer ask(AtspiReaderProtocol::Operation operation, const AtspiRef& object, double timeout,
               int descriptor = -1);
    Answer exchange(AtspiReaderProtocol::Operation operation, const AtspiReaderProtocol::MessageWriter& fields,
                    double deadline, int descriptor = -1);
    std::optional<QString> askText(AtspiReaderProtocol::Operation operation, const AtspiRef& object, double timeout);
    std::optional<bool> askFlag(AtspiReaderProtocol::Operation operation, const AtspiRef& object, double timeout);
    // The objects let go of since the last request, for the reader to free.
    std::vector<std::uint64_t> takeReleased();
    // `object` when it came from the running reader, else 0.
    std::uint64_t idOf(const AtspiRef& object) const;
    AtspiRef handle(std::uint64_t id);
    void tell(const std::vector<Said>& said, bool started);

    QString program_;
    Deadlines deadlines_;
    std::shared_ptr<Objects> objects_;
    std::shared_ptr<HelperProcess> process_;
    int socket_ = -1;
    // Written by stop(): wakes a request that waits, and keeps the reader
    // from being started again.
    int stopSignal_ = -1;
    std::atomic<bool> stopped_ = false;
    bool connected_ = false;
    std::int64_t lastRequest_ = 0;
    AtspiReaderProtocol::MessageBuffer incoming_;
    // What libatspi said at the last start, when that start failed.
    std::vector<Said> toldFailure_;
    bool lostTheBus_ = false;
    PressKeeper keeper_;
};

}  // namespace quillet
