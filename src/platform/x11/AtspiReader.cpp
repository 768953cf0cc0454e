/*
 * Puts questions about other applications' menus to a separate process over a socket pair, one
 * request at a time. connect() must succeed first: it starts the process and waits for word that
 * it reached the accessibility bus. Each question then goes through exchange(), which numbers it,
 * sends it and waits for the matching answer, a stop or the deadline. Objects travel as numeric
 * ids, wrapped here in shared handles that carry the run they came from; end() kills the process
 * and advances the run, which makes all earlier handles stale.
 */
#include "platform/x11/AtspiReader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "logging/PieLog.h"
#include "platform/ProgramModule.h"
#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/HelperProcess.h"

namespace quillet {

namespace Protocol = AtspiReaderProtocol;
using Protocol::Operation;

// The objects the running reader handed out, shared with the handles, which
// may outlive this reader: a handle let go of on any thread, the main thread
// included, only notes that it was, and the next request tells the reader.
struct AtspiReader::Objects {
    std::mutex mutex;
    // Starts at 1, so an AtspiObject left at its default run of 0 matches no reader. end()
    // advances it.
    std::uint64_t run = 1;
    std::unordered_map<std::uint64_t, std::weak_ptr<const AtspiObject>> held;
    std::vector<std::uint64_t> released;

    // The deleter of the handles. If the AtspiReader is gone already, the weak owner gives null
    // and only the object is freed. An id of an earlier run is not noted, since the process that
    // gave it out was ended.
    static void release(const std::weak_ptr<Objects>& owner, const AtspiObject* object) {
        if (auto objects = owner.lock()) {
            std::lock_guard lock(objects->mutex);
            const auto found = objects->held.find(object->id);
            // A handle made anew for the same object while this one went
            // keeps the reader's hold.
            if (object->run == objects->run && found != objects->held.end() && found->second.expired()) {
                objects->held.erase(found);
                objects->released.push_back(object->id);
            }
        }
        delete object;
    }
};

namespace {

// The GLib levels libatspi writes at, from the most grave.
constexpr int glibWarning = 1 << 4, glibInfo = 1 << 6;

// Seconds since a fixed point.
double monotonicNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The value is cast from a byte the reader sent, so it may match no case; it then leaves the
// switch and becomes failure.
Accessibility::Error errorOf(Protocol::PressResult result) {
    switch (result) {
    case Protocol::PressResult::success: return Accessibility::Error::success;
    case Protocol::PressResult::failure: return Accessibility::Error::failure;
    case Protocol::PressResult::cannotComplete: return Accessibility::Error::cannotComplete;
    case Protocol::PressResult::invalidElement: return Accessibility::Error::invalidElement;
    case Protocol::PressResult::actionUnsupported: return Accessibility::Error::actionUnsupported;
    // Not pressed, and not to be pressed again at once.
    case Protocol::PressResult::notKept: return Accessibility::Error::cannotComplete;
    }
    return Accessibility::Error::failure;
}

QStringList::const_iterator firstProgram(const QStringList& paths) {
    return std::find_if(paths.begin(), paths.end(), [](const QString& path) {
        return HelperProcess::isRunnable(QFile::encodeName(path).toStdString());
    });
}

// The keeper is installed and built beside the reader.
QString keeperBeside(const QString& reader) {
    return QFileInfo(reader).absoluteDir().filePath(PressKeeper::fileName());
}

}  // namespace

AtspiReader::AtspiReader(QString program) : AtspiReader(std::move(program), Deadlines()) {}

// Starts no process; connect() does. The keeper's path is taken from program_, because `program`
// has been moved from by then, so program_ must stay declared ahead of keeper_.
AtspiReader::AtspiReader(QString program, Deadlines deadlines)
    : program_(std::move(program)),
      deadlines_(deadlines),
      objects_(std::make_shared<Objects>()),
      stopSignal_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      keeper_(keeperBeside(program_)) {}

AtspiReader::~AtspiReader() {
    end();
    if (stopSignal_ >= 0) close(stopSignal_);
}

QString AtspiReader::fileName() { return QStringLiteral("quillet-atspi"); }

QStringList AtspiReader::standardPaths() { return ProgramModule::standardPaths(fileName()); }

QString AtspiReader::pressKeeperFor(const QStringList& paths) {
    const auto found = firstProgram(paths);
    return found == paths.end() ? QString() : keeperBeside(*found);
}

std::unique_ptr<AtspiReader> AtspiReader::find(const QStringList& paths) {
    const auto found = firstProgram(paths);
    if (found == paths.end()) {
        qCWarning(PieLog::launcher(), "Cannot read other applications' menus: the accessibility reader is missing "
                                      "(looked for %s)",
                  qUtf8Printable(paths.join(QStringLiteral(", "))));
        return nullptr;
    }
    return std::make_unique<AtspiReader>(*found);
}

// A timeout of 0.5 s gives the slack plus 2.0 + 4 * 0.5 = 4.0 s; 0 or less is replaced by 0.8 s
// and gives the slack plus 5.2 s. Too short a value costs the reader its life, as exchange() ends
// one that overruns it.
double AtspiReader::deadlineFor(double timeout) const {
    constexpr double defaultTimeout = 0.8, startupTimeout = 2.0;
    // A request asks the application several questions; the reader gives up
    // on it at the first that goes unanswered.
    return deadlines_.slack + startupTimeout + 4 * (timeout > 0 ? timeout : defaultTimeout);
}

// Keeps ends[0] and gives ends[1] to the new process, along with this process's id as its
// argument. end() must have run before, as connect() sees to: the old socket_ is overwritten here
// without being closed.
bool AtspiReader::start() {
    // Without the stop descriptor, stop() could not wake a wait in exchange(), so no reader is
    // started at all.
    if (stopped_ || stopSignal_ < 0) return false;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qCWarning(PieLog::launcher(), "Cannot read other applications' menus: no socket for the accessibility "
                                      "reader: %s",
                  std::strerror(errno));
        return false;
    }
    const QByteArray program = QFile::encodeName(program_);
    std::string error;
    process_ = HelperProcess::start(program.toStdString(), {std::to_string(getpid())}, ends[1], error);
    if (!process_) {
        close(ends[0]);
        qCWarning(PieLog::launcher(), "Cannot read other applications' menus: the accessibility reader %s cannot "
                                      "be started: %s",
                  program.constData(), error.c_str());
        return false;
    }
    socket_ = ends[0];
    // Drops half a message left by the previous reader, which would otherwise be taken for the
    // start of the new one's first answer.
    incoming_ = {};
    return true;
}

void AtspiReader::end() {
    connected_ = false;
    if (process_) {
        process_->kill();
        process_.reset();
    }
    if (socket_ >= 0) {
        close(socket_);
        socket_ = -1;
    }
    // From here idOf() answers 0 for each handle given out so far: one made in run 2 does not
    // match run 3. Both lists go too, as their ids mean nothing to the next process.
    std::lock_guard lock(objects_->mutex);
    ++objects_->run;
    objects_->held.clear();
    objects_->released.clear();
}

// Has to come before end(), which resets process_ and with it the account of how the process
// ended.
void AtspiReader::tellEnd() {
    const std::string how = process_ ? process_->ending() : std::string("for a reason not known");
    qCWarning(PieLog::launcher(), "the accessibility reader ended unexpectedly (%s); another is started",
              how.c_str());
}

// Touches neither the process nor the socket, as it may run beside a request on another thread;
// the thread waiting in exchange() wakes and calls end() itself. The event counter is never read
// back, so the descriptor stays readable and a later wait would return at once too.
void AtspiReader::stop() {
    stopped_ = true;
    const std::uint64_t one = 1;
    if (stopSignal_ >= 0) [[maybe_unused]] const auto written = write(stopSignal_, &one, sizeof one);
}

// If one failed attempt says A and B, both are logged; if the next says A and C, only C is. A
// successful start logs its lines in full and empties the memory, so A would be told again at a
// later failure.
void AtspiReader::tell(const std::vector<Said>& said, bool started) {
    // A bus that stays away is tried again after a pause, as long as it
    // does; why it cannot be reached is told once, and again when it
    // changes.
    for (const Said& line : said) {
        if (!started && std::ranges::find(toldFailure_, line) != toldFailure_.end()) continue;
        const char* text = line.text.c_str();
        // GLib's level bits grow as the gravity falls: 8 and 16 become warnings here, 32 and 64
        // information, 128 debug output.
        if (line.level <= glibWarning) qCWarning(PieLog::launcher(), "libatspi: %s", text);
        else if (line.level <= glibInfo) qCInfo(PieLog::launcher(), "libatspi: %s", text);
        else qCDebug(PieLog::launcher(), "libatspi: %s", text);
    }
    toldFailure_ = started ? std::vector<Said>{} : said;
}

// connected_ stays true when the process dies by itself, until end() runs. connect() and menuBar()
// use that to tell a reader that was lost from one that was never connected.
bool AtspiReader::isConnected() const { return connected_ && process_ && !process_->hasEnded(); }

bool AtspiReader::lostTheBus() const { return lostTheBus_; }

bool AtspiReader::connect() {
    if (isConnected()) return true;
    lostTheBus_ = false;
    // One that ended while nothing was asked of it, killed or crashed.
    if (connected_ && process_) tellEnd();
    end();
    if (!start()) return false;
    const Answer answer = exchange(Operation::connect, {}, deadlines_.connect);
    if (!answer.isAnswered()) return false;
    Protocol::MessageReader fields(answer.fields);
    const bool started = fields.byte() != 0;
    // The count comes from the other process, so it is held between 0 and 1000 before memory is
    // taken for it: -3 gives no lines, 5000 gives 1000.
    std::vector<Said> said(std::size_t(std::max<std::int64_t>(0, std::min<std::int64_t>(fields.integer(), 1000))));
    for (Said& line : said) {
        line.level = int(fields.integer());
        line.text = fields.text();
    }
    tell(said, started && fields.ok());
    // A reader that could not reach the bus ends by itself.
    if (!started || !fields.ok()) {
        end();
        return false;
    }
    connected_ = true;
    return true;
}

// Once sending has begun, each way out except an answer, on time or late, ends the reader, so
// connect() must succeed again before the next question.
AtspiReader::Answer AtspiReader::exchange(Operation operation, const Protocol::MessageWriter& fields,
                                          double deadline, int descriptor) {
    if (stopped_ || socket_ < 0) return {Reply::stopped, {}};
    const std::int64_t number = ++lastRequest_;
    Protocol::MessageWriter request;
    // Taking the released ids empties the list for good. If the sending then fails, the reader
    // that held those objects is ended as well, so none stays held.
    request.byte(std::uint8_t(operation)).integer(number).objects(takeReleased()).append(fields);
    const std::string bytes = request.framed();
    const auto lost = [&] {
        tellEnd();
        end();
        return Answer{Reply::readerGone, {}};
    };
    for (std::size_t sent = 0; sent < bytes.size();) {
        // The descriptor goes with the first bytes.
        const ssize_t n = DescriptorPassing::send(socket_, bytes.data() + sent, bytes.size() - sent,
                                                  sent == 0 ? descriptor : -1);
        if (n <= 0) return lost();
        // The socket may take only part of the request: of 100 bytes with 60 accepted, the next
        // round sends the last 40 with descriptor -1, so the descriptor is not passed twice.
        sent += std::size_t(n);
    }
    const double until = monotonicNow() + deadline;
    while (true) {
        // Buffered messages are used up before waiting: one recv() can bring several, and poll()
        // reports only bytes still in the socket.
        while (auto message = incoming_.next()) {
            Protocol::MessageReader header(*message);
            const std::int64_t answered = header.integer();
            const auto outcome = Protocol::Outcome(header.byte());
            // An answer to a request given up on, which a reader that lives
            // on may still send.
            if (!header.ok() || answered != number) continue;
            if (outcome == Protocol::Outcome::busGone) {
                end();
                lostTheBus_ = true;
                return {Reply::busGone, {}};
            }
            // The fields follow an 8-byte request number and a 1-byte outcome, so the first 9
            // bytes are cut off.
            return {outcome == Protocol::Outcome::late ? Reply::late : Reply::answered,
                    message->substr(sizeof(std::int64_t) + sizeof(std::uint8_t))};
        }
        // Known only once the length of what arrived has been read.
        if (incoming_.isBroken()) {
            qCWarning(PieLog::launcher(), "the accessibility reader sent an answer longer than %zu bytes and was "
                                          "ended; another is started at the next read",
                      Protocol::maxMessageSize);
            end();
            return {Reply::readerDropped, {}};
        }
        const double left = until - monotonicNow();
        pollfd waits[2] = {{socket_, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
        // Rounded up: 0.0004 s left gives int(0.4) + 1 = 1 ms, where truncation would give 0 and
        // end the wait early. Past the deadline, poll() is skipped and ready is 0.
        const int ready = left > 0 ? poll(waits, 2, int(left * 1000) + 1) : 0;
        if (ready < 0 && errno == EINTR) continue;
        // Tested before the time-out, so that a program that quits does not log the reader as too
        // slow.
        if (stopped_ || (ready > 0 && waits[1].revents)) {
            end();
            return {Reply::stopped, {}};
        }
        if (ready <= 0) {
            qCWarning(PieLog::launcher(), "the accessibility reader did not answer within %.1f s and was ended; "
                                          "another is started at the next read",
                      deadline);
            end();
            return {Reply::readerDropped, {}};
        }
        char chunk[64 * 1024];
        const ssize_t got = recv(socket_, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return lost();
        incoming_.append(chunk, std::size_t(got));
    }
}

std::uint64_t AtspiReader::idOf(const AtspiRef& object) const {
    if (!object) return 0;
    std::lock_guard lock(objects_->mutex);
    return object->run == objects_->run ? object->id : 0;
}

std::vector<std::uint64_t> AtspiReader::takeReleased() {
    std::lock_guard lock(objects_->mutex);
    return std::exchange(objects_->released, {});
}

AtspiRef AtspiReader::handle(std::uint64_t id) {
    if (id == 0) return nullptr;
    std::lock_guard lock(objects_->mutex);
    auto& held = objects_->held[id];
    if (AtspiRef existing = held.lock()) return existing;
    // A handle let go of meanwhile, not yet told: the reader still holds it.
    std::erase(objects_->released, id);
    AtspiRef made(new AtspiObject{objects_->run, id},
                  [owner = std::weak_ptr<Objects>(objects_)](const AtspiObject* object) {
                      Objects::release(owner, object);
                  });
    held = made;
    return made;
}

AtspiReader::Answer AtspiReader::ask(Operation operation, const AtspiRef& object, double timeout, int descriptor) {
    if (!isConnected()) return {};
    const std::uint64_t id = idOf(object);
    if (!id) return {};
    Protocol::MessageWriter fields;
    fields.integer(std::int64_t(id)).number(timeout);
    return exchange(operation, fields, deadlineFor(timeout), descriptor);
}

// readerLost makes AtspiMenus::menuBar() try once more, so it is set only where the reader or the
// bus went away. A reader ended for overrunning its deadline does not set it: a retry could make
// the user wait as long again.
AtspiLibrary::MenuBar AtspiReader::menuBar(std::int32_t pid, double timeout) {
    if (!isConnected()) return {nullptr, false, connected_};
    Protocol::MessageWriter request;
    request.integer(pid).number(timeout);
    const Answer answer = exchange(Operation::menuBar, request, deadlineFor(timeout));
    if (!answer.isAnswered())
        return {nullptr, false, answer.how == Reply::readerGone || answer.how == Reply::busGone};
    Protocol::MessageReader fields(answer.fields);
    const auto id = std::uint64_t(fields.integer());
    const bool notListed = fields.byte() != 0;
    if (!fields.ok()) return {nullptr, answer.how == Reply::late, false};
    return {handle(id), answer.how == Reply::late, false, notListed};
}

std::optional<AtspiLibrary::Children> AtspiReader::children(const AtspiRef& object, double timeout) {
    const Answer answer = ask(Operation::children, object, timeout);
    if (!answer.isAnswered()) return std::nullopt;
    Protocol::MessageReader fields(answer.fields);
    const bool ok = fields.byte() != 0;
    const auto ids = fields.objects();
    const bool opensMenu = fields.byte() != 0;
    // The fields are read in full before any is judged, and no handle is made from an answer that
    // is cut short or says it failed.
    if (!ok || !fields.ok()) return std::nullopt;
    Children result;
    result.objects.reserve(ids.size());
    for (const std::uint64_t id : ids) result.objects.push_back(handle(id));
    result.opensMenu = opensMenu;
    return result;
}

bool AtspiReader::isPopupMenu(const AtspiRef& object, double timeout) {
    const Answer answer = ask(Operation::isPopupMenu, object, timeout);
    return answer.isAnswered() && Protocol::MessageReader(answer.fields).byte() != 0;
}

std::optional<QString> AtspiReader::askText(Operation operation, const AtspiRef& object, double timeout) {
    const Answer answer = ask(operation, object, timeout);
    if (!answer.isAnswered()) return std::nullopt;
    Protocol::MessageReader fields(answer.fields);
    // The leading byte separates a text that could not be had from an empty one: 1 with no
    // characters gives an empty QString, 0 gives nothing.
    const bool ok = fields.byte() != 0;
    const std::string text = fields.text();
    if (!ok || !fields.ok()) return std::nullopt;
    return QString::fromStdString(text);
}

std::optional<QString> AtspiReader::name(const AtspiRef& object, double timeout) {
    return askText(Operation::name, object, timeout);
}

std::optional<bool> AtspiReader::askFlag(Operation operation, const AtspiRef& object, double timeout) {
    const Answer answer = ask(operation, object, timeout);
    if (!answer.isAnswered()) return std::nullopt;
    Protocol::MessageReader fields(answer.fields);
    // Three states share the byte: 0 is not known and gives nothing, 2 is true, and another value,
    // such as 1, is false.
    const std::uint8_t state = fields.byte();
    if (!fields.ok() || state == 0) return std::nullopt;
    return state == 2;
}

std::optional<bool> AtspiReader::isEnabled(const AtspiRef& object, double timeout) {
    return askFlag(Operation::isEnabled, object, timeout);
}

std::optional<bool> AtspiReader::isWindowActive(const AtspiRef& object, double timeout) {
    return askFlag(Operation::isWindowActive, object, timeout);
}

std::optional<QString> AtspiReader::keyBinding(const AtspiRef& object, double timeout) {
    return askText(Operation::keyBinding, object, timeout);
}

// The keeper's channel is obtained first, because its descriptor travels to the reader with the
// request. This side's copy then goes one of two ways: on to keeper_.pressed() if the reader has,
// or may have, handed the connection over, else it is closed here.
Accessibility::Error AtspiReader::press(const AtspiRef& object, std::int32_t pid, double timeout) {
    if (!isConnected() || !idOf(object)) return Accessibility::Error::invalidElement;
    const int channel = keeper_.channel(deadlines_.connect, stopSignal_);
    if (channel < 0) return Accessibility::Error::cannotComplete;
    const Answer answer = ask(Operation::press, object, timeout, channel);
    Protocol::MessageReader fields(answer.fields);
    const auto result = Protocol::PressResult(fields.byte());
    const auto application = pid_t(fields.integer());
    const bool handedOver = fields.byte() != 0;
    // One that went, or was given up on, may have handed it over all the
    // same.
    if (answer.how != Reply::notAsked && (!answer.isAnswered() || !fields.ok() || handedOver))
        keeper_.pressed(channel, pid);
    else close(channel);
    if (answer.how == Reply::notAsked) return Accessibility::Error::invalidElement;
    // A reader that went, or answered too late, may have pressed it all the
    // same: it is not pressed again.
    if (!answer.isAnswered()) return Accessibility::Error::cannotComplete;
    if (result == Protocol::PressResult::notKept)
        qCWarning(PieLog::launcher(), "the command of the application with process %d was not pressed: the "
                                      "connection it would run in could not be handed to the keeper",
                  int(application));
    else if (answer.how == Reply::late)
        qCInfo(PieLog::launcher(), "the application with process %d did not answer the press of its command in "
                                   "time; it runs the command once it reads the press",
               int(pid));
    return fields.ok() ? errorOf(result) : Accessibility::Error::failure;
}

}  // namespace quillet
