#pragma once

#include <sys/types.h>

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

namespace quillet {

// Other applications' menus read by the accessibility reader, a program of
// Quillet's own that it starts the first time a menu is read and asks one
// request at a time. libatspi runs there, never in this process, whose main
// loop would dispatch the library's connections at the same time as the
// thread that reads (GTK programs are reached over connections of their
// own that libatspi puts on the default GLib context). A reader that does
// not answer in time is ended and the caller told the object is gone; the
// next read starts another.
class AtspiReader final : public AtspiLibrary {
public:
    // `program`: the reader's executable.
    explicit AtspiReader(QString program);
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

    bool connect() override;
    bool isConnected() const override { return connected_; }
    MenuBar menuBar(std::int32_t pid, double timeout) override;
    std::optional<std::vector<AtspiRef>> children(const AtspiRef& object, double timeout) override;
    bool isPopupMenu(const AtspiRef& object, double timeout) override;
    std::optional<QString> name(const AtspiRef& object, double timeout) override;
    std::optional<bool> isEnabled(const AtspiRef& object, double timeout) override;
    std::optional<QString> keyBinding(const AtspiRef& object, double timeout) override;
    Accessibility::Error press(const AtspiRef& object, double timeout) override;
    void stop() override;

    // How long the start of a reader, and its first contact with the bus,
    // may take.
    static constexpr double connectDeadlineSeconds = 10;
    // How long a request may take beyond what libatspi itself allows the
    // application (its time-out, and two seconds for one that just started).
    static double deadlineFor(double timeout);

    // The reader's process; 0 while none runs. For tests.
    pid_t processId() const { return pid_; }

private:
    struct Objects;
    struct Said {
        int level = 0;
        std::string text;
        bool operator==(const Said&) const = default;
    };

    bool start();
    // Ends the running reader; every object it handed out goes with it.
    void end();
    // A request's answer: the fields after whether it was late. None when
    // the reader is gone, broke the stream or missed `deadline` seconds.
    std::optional<std::string> ask(AtspiReaderProtocol::Operation operation, const AtspiRef& object,
                                   double timeout);
    std::optional<QString> askText(AtspiReaderProtocol::Operation operation, const AtspiRef& object, double timeout);
    // The objects let go of since the last request, for the reader to free.
    std::vector<std::uint64_t> takeReleased();
    std::optional<std::string> exchange(const AtspiReaderProtocol::MessageWriter& request, double deadline);
    // `object` when it came from the running reader, else 0.
    std::uint64_t idOf(const AtspiRef& object) const;
    AtspiRef handle(std::uint64_t id);
    void tell(const std::vector<Said>& said, bool started);

    QString program_;
    std::shared_ptr<Objects> objects_;
    std::atomic<pid_t> pid_ = 0;
    int socket_ = -1;
    // Written by stop(): wakes a request that waits, and keeps the reader
    // from being started again.
    int stopSignal_ = -1;
    std::atomic<bool> stopped_ = false;
    bool connected_ = false;
    AtspiReaderProtocol::MessageBuffer incoming_;
    // What libatspi said at the last start, when that start failed.
    std::vector<Said> toldFailure_;
};

}  // namespace quillet
