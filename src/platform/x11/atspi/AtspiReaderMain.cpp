// The accessibility reader: reads other applications' menus over AT-SPI for
// the program, which starts it when a menu is first read and asks it one
// request at a time over its standard input, a socket. It runs libatspi as
// that library expects to be run, alone on the main thread of a GLib main
// loop; when an application or the bus hangs it, the program ends it and
// starts another, and waits for neither.
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <glib-unix.h>
#include <glib.h>

#include "platform/x11/AtspiReaderProtocol.h"
#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/atspi/LibAtspi.h"

namespace quillet {
namespace {

namespace Protocol = AtspiReaderProtocol;
using Protocol::Operation;

class AtspiReaderLoop {
public:
    explicit AtspiReaderLoop(GMainLoop* loop) : loop_(loop) {}
    ~AtspiReaderLoop() {
        if (keeperChannel_ >= 0) close(keeperChannel_);
    }

    static gboolean readable(gint socket, GIOCondition, gpointer self) {
        return static_cast<AtspiReaderLoop*>(self)->read(socket) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }

private:
    // False once the reader is to end.
    bool read(int socket) {
        char chunk[64 * 1024];
        std::vector<int> descriptors;
        const ssize_t got = DescriptorPassing::receive(socket, chunk, sizeof chunk, descriptors);
        // Only a press brings one, a channel to the keeper; it stays open as
        // long as this reader lives, which tells the keeper when this reader
        // reads the connection it handed over no more.
        for (const int descriptor : descriptors) {
            if (keeperChannel_ >= 0) close(keeperChannel_);
            keeperChannel_ = descriptor;
        }
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
        if (got <= 0) return end();
        incoming_.append(chunk, std::size_t(got));
        while (auto message = incoming_.next()) {
            if (!answer(socket, *message)) return end();
        }
        return !incoming_.isBroken() || end();
    }

    bool end() {
        g_main_loop_quit(loop_);
        return false;
    }

    static bool send(int socket, const Protocol::MessageWriter& reply) {
        const std::string bytes = reply.framed();
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            sent += std::size_t(n);
        }
        return true;
    }

    bool answer(int socket, const std::string& message) {
        Protocol::MessageReader request(message);
        const auto operation = Operation(request.byte());
        const std::int64_t number = request.integer();
        atspi_.release(request.objects());
        if (!request.ok()) return false;
        Protocol::MessageWriter reply;
        reply.integer(number);
        if (operation == Operation::connect) {
            std::vector<LibAtspi::Said> said;
            connected_ = atspi_.connect(said);
            reply.byte(std::uint8_t(Protocol::Outcome::answered)).byte(connected_);
            reply.integer(std::int64_t(said.size()));
            for (const auto& line : said) reply.integer(line.level).text(line.text);
            // A reader that could not reach the bus ends: the next one is
            // started with the program's environment as it is then, and
            // libatspi, which counts itself started even after a failure,
            // looks for the bus anew.
            return send(socket, reply) && connected_;
        }
        if (!connected_) return false;
        // Whatever it answers from a bus that went is a failure; the program
        // starts another reader and asks that one.
        if (atspi_.busGone()) return answerBusGone(socket, reply);
        atspi_.resetLate();
        const auto object = std::uint64_t(request.integer());
        const double timeout = request.number();
        if (!request.ok()) return false;
        const gint64 started = g_get_monotonic_time();
        Protocol::MessageWriter fields = ask(operation, object, timeout);
        if (atspi_.busGone()) return answerBusGone(socket, reply);
        // A name or a list of children as long as a message may be would
        // break the stream, and the program would end this reader and ask
        // the next the same, for ever: it is as if the object had none.
        if (fields.size() > Protocol::maxMessageSize - 64) fields = failure(operation);
        // libatspi leaves some requests that went unanswered without an
        // error; an application that answers takes a few milliseconds, so
        // one that kept an operation its whole time-out did not answer.
        const bool late = atspi_.wasLate() || double(g_get_monotonic_time() - started) / G_USEC_PER_SEC >=
                                                  LibAtspi::effectiveTimeout(timeout);
        reply.byte(std::uint8_t(late ? Protocol::Outcome::late : Protocol::Outcome::answered));
        return send(socket, reply.append(fields));
    }

    static bool answerBusGone(int socket, Protocol::MessageWriter& reply) {
        send(socket, reply.byte(std::uint8_t(Protocol::Outcome::busGone)));
        return false;
    }

    Protocol::MessageWriter ask(Operation operation, std::uint64_t object, double timeout) {
        Protocol::MessageWriter fields;
        switch (operation) {
        case Operation::menuBar: {
            const auto found = atspi_.menuBar(std::int32_t(object), timeout);
            fields.integer(std::int64_t(found.bar)).byte(found.notListed);
            break;
        }
        case Operation::children: {
            const auto children = atspi_.children(object, timeout);
            fields.byte(children.has_value())
                .objects(children ? children->objects : std::vector<std::uint64_t>{})
                .byte(children && children->opensMenu);
            break;
        }
        case Operation::isPopupMenu: fields.byte(atspi_.isPopupMenu(object, timeout)); break;
        case Operation::name:
        case Operation::keyBinding: {
            const auto text = operation == Operation::name ? atspi_.name(object, timeout)
                                                           : atspi_.keyBinding(object, timeout);
            fields.byte(text.has_value()).text(text.value_or(std::string()));
            break;
        }
        case Operation::isEnabled:
        case Operation::isWindowActive: {
            const auto flag = operation == Operation::isEnabled ? atspi_.isEnabled(object, timeout)
                                                                : atspi_.isWindowActive(object, timeout);
            fields.byte(flag ? (*flag ? 2 : 1) : 0);
            break;
        }
        case Operation::press: {
            const auto press = atspi_.press(object, timeout, keeperChannel_);
            fields.byte(std::uint8_t(press.result)).integer(press.application).byte(press.handedOver);
            break;
        }
        default: return failure(operation);
        }
        return fields;
    }

    // What an operation answers when it fails.
    static Protocol::MessageWriter failure(Operation operation) {
        Protocol::MessageWriter fields;
        switch (operation) {
        case Operation::menuBar: fields.integer(0).byte(0); break;
        case Operation::children: fields.byte(0).objects({}).byte(0); break;
        case Operation::name:
        case Operation::keyBinding: fields.byte(0).text({}); break;
        case Operation::press: fields.byte(std::uint8_t(Protocol::PressResult::failure)).integer(0).byte(0); break;
        default: fields.byte(0); break;
        }
        return fields;
    }

    GMainLoop* loop_;
    LibAtspi atspi_;
    Protocol::MessageBuffer incoming_;
    bool connected_ = false;
    int keeperChannel_ = -1;
};

}  // namespace
}  // namespace quillet

// The one argument is the process number of the program it serves.
int main(int argc, char** argv) {
    // The reader ends with the program, even in the middle of a request that
    // hangs; a program that ended before this was said has no use for it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 2 || std::to_string(getppid()) != argv[1]) return 1;
    std::signal(SIGPIPE, SIG_IGN);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    quillet::AtspiReaderLoop reader(loop);
    g_unix_fd_add(quillet::AtspiReaderProtocol::readerSocket, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR),
                  &quillet::AtspiReaderLoop::readable, &reader);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
