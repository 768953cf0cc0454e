#include "platform/x11/AtspiReader.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>

#include <QFile>
#include <QFileInfo>

#include "logging/PieLog.h"
#include "platform/ProgramModule.h"

extern char** environ;

namespace quillet {

namespace Protocol = AtspiReaderProtocol;
using Protocol::Operation;

// The objects the running reader handed out, shared with the handles, which
// may outlive this reader: a handle let go of on any thread, the main thread
// included, only notes that it was, and the next request tells the reader.
struct AtspiReader::Objects {
    std::mutex mutex;
    std::uint64_t run = 1;
    std::unordered_map<std::uint64_t, std::weak_ptr<const AtspiObject>> held;
    std::vector<std::uint64_t> released;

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

Accessibility::Error errorOf(Protocol::PressResult result) {
    switch (result) {
    case Protocol::PressResult::success: return Accessibility::Error::success;
    case Protocol::PressResult::failure: return Accessibility::Error::failure;
    case Protocol::PressResult::cannotComplete: return Accessibility::Error::cannotComplete;
    case Protocol::PressResult::invalidElement: return Accessibility::Error::invalidElement;
    case Protocol::PressResult::actionUnsupported: return Accessibility::Error::actionUnsupported;
    }
    return Accessibility::Error::failure;
}

}  // namespace

AtspiReader::AtspiReader(QString program)
    : program_(std::move(program)),
      objects_(std::make_shared<Objects>()),
      stopSignal_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

AtspiReader::~AtspiReader() {
    end();
    if (stopSignal_ >= 0) close(stopSignal_);
}

QString AtspiReader::fileName() { return QStringLiteral("quillet-atspi"); }

QStringList AtspiReader::standardPaths() { return ProgramModule::standardPaths(fileName()); }

std::unique_ptr<AtspiReader> AtspiReader::find(const QStringList& paths) {
    const auto found = std::find_if(paths.begin(), paths.end(), [](const QString& path) {
        const QFileInfo file(path);
        return file.isFile() && file.isExecutable();
    });
    if (found == paths.end()) {
        qCWarning(PieLog::launcher(), "Cannot read other applications' menus: the accessibility reader is missing "
                                      "(looked for %s)",
                  qUtf8Printable(paths.join(QStringLiteral(", "))));
        return nullptr;
    }
    return std::make_unique<AtspiReader>(*found);
}

double AtspiReader::deadlineFor(double timeout) {
    constexpr double defaultTimeout = 0.8, startupTimeout = 2.0, slack = 3.0;
    // A request asks the application several questions; the reader gives up
    // on it at the first that goes unanswered.
    return slack + startupTimeout + 4 * (timeout > 0 ? timeout : defaultTimeout);
}

bool AtspiReader::start() {
    if (stopped_ || stopSignal_ < 0) return false;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qCWarning(PieLog::launcher(), "Cannot read other applications' menus: no socket for the accessibility "
                                      "reader: %s",
                  std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on the reader's standard input loses close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, ends[1], Protocol::readerSocket);
    const QByteArray program = QFile::encodeName(program_);
    const std::string parent = std::to_string(getpid());
    char* const arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(parent.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        qCWarning(PieLog::launcher(), "Cannot read other applications' menus: the accessibility reader %s cannot "
                                      "be started: %s",
                  program.constData(), std::strerror(error));
        return false;
    }
    socket_ = ends[0];
    pid_ = pid;
    incoming_ = {};
    return true;
}

void AtspiReader::end() {
    connected_ = false;
    if (const pid_t pid = pid_.exchange(0)) {
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    }
    if (socket_ >= 0) {
        close(socket_);
        socket_ = -1;
    }
    std::lock_guard lock(objects_->mutex);
    ++objects_->run;
    objects_->held.clear();
    objects_->released.clear();
}

void AtspiReader::stop() {
    stopped_ = true;
    const std::uint64_t one = 1;
    if (stopSignal_ >= 0) [[maybe_unused]] const auto written = write(stopSignal_, &one, sizeof one);
}

void AtspiReader::tell(const std::vector<Said>& said, bool started) {
    // A bus that stays away is tried again after a pause, as long as it
    // does; why it cannot be reached is told once, and again when it
    // changes.
    for (const Said& line : said) {
        if (!started && std::ranges::find(toldFailure_, line) != toldFailure_.end()) continue;
        const char* text = line.text.c_str();
        if (line.level <= glibWarning) qCWarning(PieLog::launcher(), "libatspi: %s", text);
        else if (line.level <= glibInfo) qCInfo(PieLog::launcher(), "libatspi: %s", text);
        else qCDebug(PieLog::launcher(), "libatspi: %s", text);
    }
    toldFailure_ = started ? std::vector<Said>{} : said;
}

bool AtspiReader::connect() {
    if (connected_ && pid_) return true;
    end();
    if (!start()) return false;
    Protocol::MessageWriter request;
    request.byte(std::uint8_t(Operation::connect)).objects({});
    const auto answer = exchange(request, connectDeadlineSeconds);
    if (!answer) return false;
    Protocol::MessageReader fields(*answer);
    const bool started = fields.byte() != 0;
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

std::optional<std::string> AtspiReader::exchange(const Protocol::MessageWriter& request, double deadline) {
    if (stopped_ || socket_ < 0) return std::nullopt;
    const std::string bytes = request.framed();
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            qCWarning(PieLog::launcher(), "the accessibility reader ended unexpectedly; another is started at the "
                                          "next read");
            end();
            return std::nullopt;
        }
        sent += std::size_t(n);
    }
    const double until = monotonicNow() + deadline;
    while (true) {
        if (auto message = incoming_.next()) return message;
        const double left = until - monotonicNow();
        pollfd waits[2] = {{socket_, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
        const int ready = left > 0 ? poll(waits, 2, int(left * 1000) + 1) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (stopped_ || (ready > 0 && waits[1].revents)) {
            end();
            return std::nullopt;
        }
        if (ready <= 0) {
            qCWarning(PieLog::launcher(), "the accessibility reader did not answer within %.1f s and was ended; "
                                          "another is started at the next read",
                      deadline);
            end();
            return std::nullopt;
        }
        char chunk[64 * 1024];
        const ssize_t got = recv(socket_, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0 || incoming_.isBroken()) {
            qCWarning(PieLog::launcher(), "the accessibility reader ended unexpectedly; another is started at the "
                                          "next read");
            end();
            return std::nullopt;
        }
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

std::optional<std::string> AtspiReader::ask(Operation operation, const AtspiRef& object, double timeout) {
    if (!connected_) return std::nullopt;
    const std::uint64_t id = idOf(object);
    if (!id) return std::nullopt;
    Protocol::MessageWriter request;
    request.byte(std::uint8_t(operation)).objects(takeReleased()).integer(std::int64_t(id)).number(timeout);
    auto answer = exchange(request, deadlineFor(timeout));
    if (!answer || answer->empty()) return std::nullopt;
    return answer->substr(1);
}

AtspiLibrary::MenuBar AtspiReader::menuBar(std::int32_t pid, double timeout) {
    if (!connected_) return {};
    Protocol::MessageWriter request;
    request.byte(std::uint8_t(Operation::menuBar)).objects(takeReleased()).integer(pid).number(timeout);
    const auto answer = exchange(request, deadlineFor(timeout));
    if (!answer) return {nullptr, true};
    Protocol::MessageReader fields(*answer);
    const bool late = fields.byte() != 0;
    const auto id = std::uint64_t(fields.integer());
    return {fields.ok() ? handle(id) : nullptr, late};
}

std::optional<std::vector<AtspiRef>> AtspiReader::children(const AtspiRef& object, double timeout) {
    const auto answer = ask(Operation::children, object, timeout);
    if (!answer) return std::nullopt;
    Protocol::MessageReader fields(*answer);
    const bool ok = fields.byte() != 0;
    const auto ids = fields.objects();
    if (!ok || !fields.ok()) return std::nullopt;
    std::vector<AtspiRef> result;
    result.reserve(ids.size());
    for (const std::uint64_t id : ids) result.push_back(handle(id));
    return result;
}

bool AtspiReader::isPopupMenu(const AtspiRef& object, double timeout) {
    const auto answer = ask(Operation::isPopupMenu, object, timeout);
    return answer && Protocol::MessageReader(*answer).byte() != 0;
}

std::optional<QString> AtspiReader::askText(Operation operation, const AtspiRef& object, double timeout) {
    const auto answer = ask(operation, object, timeout);
    if (!answer) return std::nullopt;
    Protocol::MessageReader fields(*answer);
    const bool ok = fields.byte() != 0;
    const std::string text = fields.text();
    if (!ok || !fields.ok()) return std::nullopt;
    return QString::fromStdString(text);
}

std::optional<QString> AtspiReader::name(const AtspiRef& object, double timeout) {
    return askText(Operation::name, object, timeout);
}

std::optional<bool> AtspiReader::isEnabled(const AtspiRef& object, double timeout) {
    const auto answer = ask(Operation::isEnabled, object, timeout);
    if (!answer) return std::nullopt;
    Protocol::MessageReader fields(*answer);
    const std::uint8_t state = fields.byte();
    if (!fields.ok() || state == 0) return std::nullopt;
    return state == 2;
}

std::optional<QString> AtspiReader::keyBinding(const AtspiRef& object, double timeout) {
    return askText(Operation::keyBinding, object, timeout);
}

Accessibility::Error AtspiReader::press(const AtspiRef& object, double timeout) {
    const auto answer = ask(Operation::press, object, timeout);
    if (!answer) return Accessibility::Error::invalidElement;
    Protocol::MessageReader fields(*answer);
    const auto result = Protocol::PressResult(fields.byte());
    return fields.ok() ? errorOf(result) : Accessibility::Error::failure;
}

}  // namespace quillet
