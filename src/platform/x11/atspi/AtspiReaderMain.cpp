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
#include "platform/x11/atspi/LibAtspi.h"

namespace quillet {
namespace {

namespace Protocol = AtspiReaderProtocol;
using Protocol::Operation;

class AtspiReaderLoop {
public:
    explicit AtspiReaderLoop(GMainLoop* loop) : loop_(loop) {}

    static gboolean readable(gint socket, GIOCondition, gpointer self) {
        return static_cast<AtspiReaderLoop*>(self)->read(socket) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }

private:
    // False once the reader is to end.
    bool read(int socket) {
        char chunk[64 * 1024];
        const ssize_t got = recv(socket, chunk, sizeof chunk, 0);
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
        atspi_.release(request.objects());
        if (!request.ok()) return false;
        Protocol::MessageWriter reply;
        if (operation == Operation::connect) {
            std::vector<LibAtspi::Said> said;
            connected_ = atspi_.connect(said);
            reply.byte(connected_).integer(std::int64_t(said.size()));
            for (const auto& line : said) reply.integer(line.level).text(line.text);
            // A reader that could not reach the bus ends: the next one is
            // started with the program's environment as it is then, and
            // libatspi, which counts itself started even after a failure,
            // looks for the bus anew.
            return send(socket, reply) && connected_;
        }
        if (!connected_) return false;
        atspi_.resetLate();
        Protocol::MessageWriter fields;
        const auto object = std::uint64_t(request.integer());
        const double timeout = request.number();
        const gint64 started = g_get_monotonic_time();
        switch (operation) {
        case Operation::menuBar: fields.integer(std::int64_t(atspi_.menuBar(std::int32_t(object), timeout))); break;
        case Operation::children: {
            const auto children = atspi_.children(object, timeout);
            fields.byte(children.has_value()).objects(children.value_or(std::vector<std::uint64_t>{}));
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
        case Operation::isEnabled: {
            const auto enabled = atspi_.isEnabled(object, timeout);
            fields.byte(enabled ? (*enabled ? 2 : 1) : 0);
            break;
        }
        case Operation::press: fields.byte(std::uint8_t(atspi_.press(object, timeout))); break;
        default: return false;
        }
        // libatspi leaves some requests that went unanswered without an
        // error; an application that answers takes a few milliseconds, so
        // one that kept an operation its whole time-out did not answer.
        const bool late = atspi_.wasLate() || double(g_get_monotonic_time() - started) / G_USEC_PER_SEC >=
                                                  LibAtspi::effectiveTimeout(timeout);
        if (!request.ok()) return false;
        return send(socket, reply.byte(late).append(fields));
    }

    GMainLoop* loop_;
    LibAtspi atspi_;
    Protocol::MessageBuffer incoming_;
    bool connected_ = false;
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
