#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <QAbstractNativeEventFilter>

typedef struct _XDisplay Display;
struct xcb_connection_t;

namespace quillet {

// Lets go of every hold this program has on the keyboard on Qt's X
// connection (a trigger's passive grab as it takes a press, the hold for a
// pie, the open pie's own grab, a closing pie's wait for the keys already
// sent) once the main thread has not answered for `bound`: while the
// keyboard is frozen the server keeps every key of every program, while the
// pie has it they all come here, and only the main thread lets it go
// otherwise.
//
// A thread of its own hears each press of a key the passive grabs name, by
// XInput2 raw events on a connection of its own, and asks the main thread
// through the server whether it is there. The question comes to Qt's
// connection after the press itself: once it is answered, the main thread
// has read the press, and a grab that follows is one it holds knowingly and
// tells here. While one lasts, the thread keeps asking. The time allowed
// counts from when the server has passed the question on: a server another
// client holds (XGrabServer) serves nobody meanwhile, the main thread
// included, which is no main thread that fails to answer. When no answer
// comes in time, it lets go on Qt's connection itself and sends a note
// after that: what the main thread reads before the note came before the
// keyboard was let go, a trigger among it included.
//
// X repeats a key held down, and a repeat of a trigger's key sets off its
// passive grab again, with no raw event to tell it: until the main thread
// answers, the thread keeps letting go while a key the grabs name is down.
class X11FreezeWatch final : private QAbstractNativeEventFilter {
public:
    // Long enough for a main thread that is merely busy (a pie's first
    // opening, a loaded machine) to answer, which takes it milliseconds;
    // short enough that the keys another program waits for meanwhile come
    // as a slow echo would, not as a hang.
    static constexpr std::chrono::milliseconds standardBound{300};

    // Null without an X11 connection of Qt's.
    static std::shared_ptr<X11FreezeWatch> start(std::chrono::milliseconds bound = standardBound);
    ~X11FreezeWatch() override;
    X11FreezeWatch(const X11FreezeWatch&) = delete;
    X11FreezeWatch& operator=(const X11FreezeWatch&) = delete;

    // What Qt's connection does with the keyboard, as far as this program's
    // grabs go.
    enum class Grab {
        // No grab of the hold's; a passive grab may still take a press.
        none,
        // A grab that freezes the keyboard.
        frozen,
        // A grab that lets keys come as they are typed, to this program
        // alone: no passive grab of this program's can take a press
        // meanwhile.
        taken,
    };

    // Main thread. While it lives the thread does not let go: the requests
    // that change the grab are sent, and the grab told with set(), as one
    // step. Either way it tells the thread that the main thread is there.
    class Change {
    public:
        explicit Change(X11FreezeWatch* watch);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        void set(Grab grab);

    private:
        X11FreezeWatch* watch_;
        std::unique_lock<std::recursive_mutex> lock_;
    };

    // Main thread: the keys whose passive grabs freeze the keyboard.
    void watchKeys(std::set<int> xKeycodes);
    // How often the thread has let go so far; only the thread counts on.
    std::uint32_t letGoes() const { return letGoes_.load(); }
    // Main thread: whether the events read so far came before the latest
    // let-go's note.
    bool behindLetGo() const { return letGoes_.load() != notesRead_; }
    // Main thread: whether a press of a key the passive grabs name was heard
    // since the latest let-go. Repeats make no such press: a grab that a
    // repeat set off since is a leftover of the stall, one that such a press
    // set off is a new trigger's.
    bool heardPressSinceLetGo() const;
    // Whether the thread hears presses yet.
    bool isWatching() const { return watching_.load(); }

private:
    using Clock = std::chrono::steady_clock;

    X11FreezeWatch(xcb_connection_t* qt, std::uint32_t root, std::chrono::milliseconds bound);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void run();
    // Waits for an event of the own connection, a wake or `until`.
    void wait(Display* display, int xiOpcode, std::optional<Clock::time_point> until);
    // Reads what the own connection has received, without waiting.
    void readEvents(Display* display, int xiOpcode);
    void heardPress(Display* display, int xKeycode);
    // Returns once the server has passed the question on.
    void ask(Display* display, std::uint32_t question);
    // Whether a key the passive grabs name is down, as the server has it.
    bool watchedKeyDown(Display* display);
    void answered(std::uint32_t question);
    // Holding the lock.
    void letGo();
    // Holding the lock: tells the main thread where the latest let-go lies
    // among its events.
    void sendLetGoNote();
    void wake();

    xcb_connection_t* qt_;
    std::uint32_t noteWindow_ = 0;
    const std::chrono::milliseconds bound_;
    int wakeFd_ = -1;
    std::atomic<std::uint32_t> noteType_{0};
    std::atomic<bool> watching_{false};
    std::atomic<std::uint32_t> letGoes_{0};
    std::uint32_t notesRead_ = 0;

    // What the lock guards.
    mutable std::recursive_mutex mutex_;
    bool stopping_ = false;
    Grab grab_ = Grab::none;
    std::set<int> watchedKeys_;
    // When the main thread was last there.
    Clock::time_point lastSeen_{};
    // Set by a press heard that no answer has followed yet: the question
    // asked after it, and when it came.
    bool armed_ = false;
    std::uint32_t armQuestion_ = 0;
    Clock::time_point armedAt_{};
    std::uint32_t asked_ = 0;
    std::uint32_t answered_ = 0;
    Clock::time_point lastAsked_{};
    // When the server passed on the oldest question not answered yet.
    Clock::time_point unansweredSince_{};
    // Set by a let-go until the main thread is there again: a repeat of a
    // key still down may set off a passive grab meanwhile.
    bool stalled_ = false;
    bool watchedKeyDown_ = false;
    bool pressSinceLetGo_ = false;
    Clock::time_point lastRepeatLetGo_{};
    // A stall is logged once, at its first let-go.
    bool stallLogged_ = false;

    std::thread thread_;
};

}  // namespace quillet
