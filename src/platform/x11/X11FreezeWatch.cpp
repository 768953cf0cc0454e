#include "platform/x11/X11FreezeWatch.h"

#include <algorithm>
#include <utility>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>

#include "logging/PieLog.h"
#include "platform/x11/X11Connection.h"

// Xlib defines names (None, Bool, Status …) that clash with Qt: it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <xcb/xcb.h>

namespace quillet {

namespace {

// What a note to the main thread says, in its first number.
enum NoteKind : std::uint32_t {
    // "Are you there?", with the question's number.
    questionNote = 1,
    // The keyboard was let go, with the count of let-goes so far.
    letGoNote = 2,
};

// Answers come in the order the questions were asked; the numbers may wrap.
bool isAtOrAfter(std::uint32_t number, std::uint32_t other) {
    return static_cast<std::int32_t>(number - other) >= 0;
}

}  // namespace

std::shared_ptr<X11FreezeWatch> X11FreezeWatch::start(std::chrono::milliseconds bound) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!connection || !display) return nullptr;
    return std::shared_ptr<X11FreezeWatch>(
        new X11FreezeWatch(connection, static_cast<std::uint32_t>(DefaultRootWindow(display)), bound));
}

X11FreezeWatch::X11FreezeWatch(xcb_connection_t* qt, std::uint32_t root, std::chrono::milliseconds bound)
    : qt_(qt), bound_(bound) {
    // Sent to a window of Qt's connection with no event mask, a note goes to
    // that connection alone, in order with what the server sent it before.
    noteWindow_ = xcb_generate_id(qt_);
    xcb_create_window(qt_, XCB_COPY_FROM_PARENT, noteWindow_, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(qt_);
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    qApp->installNativeEventFilter(this);
    // The thread opens its connection itself: start-up does not wait for it.
    thread_ = std::thread([this] { run(); });
}

X11FreezeWatch::~X11FreezeWatch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
    if (wakeFd_ >= 0) close(wakeFd_);
    if (!qGuiApp) return;
    qApp->removeNativeEventFilter(this);
    xcb_destroy_window(qt_, noteWindow_);
    xcb_flush(qt_);
}

X11FreezeWatch::Change::Change(X11FreezeWatch* watch) : watch_(watch) {
    if (watch_) lock_ = std::unique_lock(watch_->mutex_);
}

X11FreezeWatch::Change::~Change() {
    if (!watch_) return;
    watch_->lastSeen_ = Clock::now();
    watch_->stalled_ = false;
    const bool held = watch_->grab_ != Grab::none;
    lock_.unlock();
    // The thread starts asking; a grab that ends it need not wake it.
    if (held) watch_->wake();
}

void X11FreezeWatch::Change::set(Grab grab) {
    if (watch_) watch_->grab_ = grab;
}

void X11FreezeWatch::watchKeys(std::set<int> xKeycodes) {
    std::lock_guard lock(mutex_);
    watchedKeys_ = std::move(xKeycodes);
}

void X11FreezeWatch::run() {
    pthread_setname_np(pthread_self(), "Quillet.freezes");
    const auto own = X11Connection::open();
    Display* display = own->display();
    int opcode = -1, firstEvent = 0, firstError = 0, major = 2, minor = 2;
    // Raw events reach a client during another client's grab only from
    // version 2.1 on.
    if (!display || !XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        XIQueryVersion(display, &major, &minor) != Success || (major == 2 && minor < 1)) {
        qCWarning(PieLog::hotkey(), "No XInput2 to watch the keyboard by: should the main thread stop as a "
                                    "trigger is pressed, every program's keys wait until it runs again");
        return;
    }
    noteType_ = static_cast<std::uint32_t>(XInternAtom(display, "_QUILLET_KEYBOARD_NOTE", False));
    // The master keyboard's raw events: one it has frozen sends them once it
    // thaws, so a press the server kept back is heard as it is let through
    // and takes a passive grab.
    unsigned char bits[XIMaskLen(XI_RawKeyPress)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XSync(display, False);
    watching_ = true;
    // Asked this often while the keyboard is frozen: an answer each time
    // keeps the deadline a bound past the latest.
    const auto askInterval = bound_ / 6;
    for (;;) {
        std::optional<Clock::time_point> until;
        std::optional<std::uint32_t> question;
        bool lookAtKeys = false;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            if (armed_ || grab_ != Grab::none) {
                const auto now = Clock::now();
                auto since = armed_ ? std::max(armedAt_, lastSeen_) : lastSeen_;
                if (answered_ != asked_) since = std::max(since, unansweredSince_);
                const auto deadline = since + bound_;
                if (now >= deadline) {
                    letGo();
                    continue;
                }
                until = deadline;
                if (answered_ == asked_) {
                    if (now >= lastAsked_ + askInterval) {
                        question = ++asked_;
                        lastAsked_ = now;
                    } else {
                        until = std::min(deadline, lastAsked_ + askInterval);
                    }
                }
            } else if (stalled_ && watchedKeyDown_) {
                const auto next = lastRepeatLetGo_ + askInterval;
                if (Clock::now() >= next) lookAtKeys = true;
                else until = next;
            }
        }
        if (lookAtKeys) {
            const bool down = watchedKeyDown(display);
            // A press that came before the keymap is a trigger's, whose grab
            // is the main thread's to let go: it is heard first.
            readEvents(display, opcode);
            std::lock_guard lock(mutex_);
            if (stalled_ && !armed_ && grab_ == Grab::none) {
                watchedKeyDown_ = down;
                lastRepeatLetGo_ = Clock::now();
                // The grab a repeat set off ends, and what it kept goes on
                // to the window in front, as the keys typed after it do.
                if (down) {
                    xcb_ungrab_keyboard(qt_, XCB_CURRENT_TIME);
                    sendLetGoNote();
                }
            }
        } else if (question) {
            ask(display, *question);
        } else {
            wait(display, opcode, until);
        }
        // The server has gone: the main thread learns it from Qt's own
        // connection and ends the program there; this thread only stops.
        if (own->isLost()) {
            watching_ = false;
            return;
        }
    }
}

void X11FreezeWatch::wait(Display* display, int xiOpcode, std::optional<Clock::time_point> until) {
    if (XPending(display) == 0) {
        int timeout = -1;
        if (until)
            timeout = static_cast<int>(
                std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now()).count()));
        pollfd ready[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        poll(ready, 2, timeout);
        if (ready[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wakeFd_, &count, sizeof count);
        }
    }
    readEvents(display, xiOpcode);
}

void X11FreezeWatch::readEvents(Display* display, int xiOpcode) {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != xiOpcode || !XGetEventData(display, cookie)) continue;
        if (cookie->evtype == XI_RawKeyPress) heardPress(display, static_cast<const XIRawEvent*>(cookie->data)->detail);
        XFreeEventData(display, cookie);
    }
}

void X11FreezeWatch::heardPress(Display* display, int xKeycode) {
    std::uint32_t question = 0;
    {
        std::lock_guard lock(mutex_);
        // Under a grab of this program's that lets keys come, no passive
        // grab takes a press.
        if (grab_ == Grab::taken || !watchedKeys_.contains(xKeycode)) return;
        pressSinceLetGo_ = true;
        const auto now = Clock::now();
        if (!armed_) {
            armed_ = true;
            armedAt_ = now;
        }
        question = ++asked_;
        armQuestion_ = question;
        lastAsked_ = now;
    }
    ask(display, question);
}

void X11FreezeWatch::ask(Display* display, std::uint32_t question) {
    XEvent note{};
    note.xclient.type = ClientMessage;
    note.xclient.window = noteWindow_;
    note.xclient.message_type = noteType_.load();
    note.xclient.format = 32;
    note.xclient.data.l[0] = questionNote;
    note.xclient.data.l[1] = question;
    XSendEvent(display, noteWindow_, False, NoEventMask, &note);
    // Waits out a server that another client holds.
    XSync(display, False);
    std::lock_guard lock(mutex_);
    // Only the oldest question not answered yet counts, and only once the
    // main thread could have read it.
    if (static_cast<std::int32_t>(question - answered_) == 1) unansweredSince_ = Clock::now();
}

bool X11FreezeWatch::watchedKeyDown(Display* display) {
    char keys[32] = {};
    XQueryKeymap(display, keys);
    std::lock_guard lock(mutex_);
    return std::ranges::any_of(watchedKeys_, [&](int code) {
        return code >= 0 && code < 256 && (keys[code / 8] & (1 << (code % 8))) != 0;
    });
}

bool X11FreezeWatch::heardPressSinceLetGo() const {
    std::lock_guard lock(mutex_);
    return pressSinceLetGo_;
}

void X11FreezeWatch::answered(std::uint32_t question) {
    bool asking = false;
    {
        std::lock_guard lock(mutex_);
        answered_ = question;
        lastSeen_ = Clock::now();
        stallLogged_ = false;
        stalled_ = false;
        if (armed_ && isAtOrAfter(question, armQuestion_)) armed_ = false;
        asking = armed_ || grab_ != Grab::none;
    }
    // The next question is due a moment from now.
    if (asking) wake();
}

void X11FreezeWatch::letGo() {
    armed_ = false;
    // A grab of the hold's or the pie's goes altogether, and what it kept
    // goes where it would have gone, as do the keys typed from here on; a
    // passive grab that took a press lets the keys after it go on, and ends
    // as the trigger's key goes up.
    if (grab_ != Grab::none) xcb_ungrab_keyboard(qt_, XCB_CURRENT_TIME);
    else xcb_allow_events(qt_, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
    grab_ = Grab::none;
    stalled_ = true;
    watchedKeyDown_ = true;
    lastRepeatLetGo_ = Clock::now();
    sendLetGoNote();
    if (std::exchange(stallLogged_, true)) return;
    qCWarning(PieLog::hotkey(), "The main thread has not answered for %d ms: the keyboard it kept goes on to the "
                                "other programs",
              static_cast<int>(bound_.count()));
}

void X11FreezeWatch::sendLetGoNote() {
    pressSinceLetGo_ = false;
    const std::uint32_t count = letGoes_.load() + 1;
    letGoes_ = count;
    xcb_client_message_event_t note{};
    note.response_type = XCB_CLIENT_MESSAGE;
    note.format = 32;
    note.window = noteWindow_;
    note.type = noteType_.load();
    note.data.data32[0] = letGoNote;
    note.data.data32[1] = count;
    xcb_send_event(qt_, 0, noteWindow_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&note));
    xcb_flush(qt_);
}

void X11FreezeWatch::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wakeFd_, &one, sizeof one);
}

bool X11FreezeWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* note = static_cast<const xcb_client_message_event_t*>(message);
    if (note->window != noteWindow_) return false;
    if (note->data.data32[0] == questionNote) answered(note->data.data32[1]);
    else if (note->data.data32[0] == letGoNote) notesRead_ = note->data.data32[1];
    return true;
}

}  // namespace quillet
