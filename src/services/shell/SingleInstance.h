#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/Scheduler.h"

class QSocketNotifier;

namespace quillet {

// Keeps the program to one instance per user and X display: hotkeys, tray
// and windows belong to one display. The first instance listens on a local
// socket that only its user can open; a later one tells it of its start and
// exits. A start by hand asks it to open the settings; a start by the
// session (at login, or restoring the last session) asks nothing, so that a
// login that starts the program twice shows nothing. Main thread only.
//
// The socket listens for as long as the instance runs, whatever its clients
// do: only a few connections wait at once, and a failed accept (descriptors
// used up) is tried again after a pause. A socket that stopped listening
// would make the next start a second instance.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // What a later start asks of the instance that runs.
    enum class Request { openSettings, nothing };
    static inline const QByteArray openSettingsRequest = QByteArrayLiteral("open-settings\n");
    static inline const QByteArray nothingRequest = QByteArrayLiteral("started-by-session\n");

    // A client that has not sent its request by then is hung up on.
    static constexpr double requestTimeout = 5.0;
    // Connections waiting for their request at once; a newcomer beyond them
    // has the longest waiting one hung up on. A real second instance is done
    // in moments.
    static constexpr int maxWaitingClients = 16;
    // After a failed accept the connection stays queued; accepting again at
    // once would only fail again until descriptors come free.
    static constexpr double acceptRetryPause = 0.5;

    // In the user's runtime folder, named after the user and the display
    // (the screen number left out: all screens of a display are one desktop).
    static QString standardSocketPath(const QString& display);

    SingleInstance(QString socketPath, std::shared_ptr<Scheduler> scheduler, QObject* parent = nullptr);
    ~SingleInstance() override;

    // A start that waits this long for another that is deciding goes on
    // without waiting: the other holds the decision for a connection's
    // moment only, unless it is stuck.
    static constexpr int startLockWaitMs = 3000;

    // Sends the request to the instance listening at `socketPath`; true when
    // one took it.
    static bool handOver(const QString& socketPath, Request request);

    // Listens as the one instance, or, when another listens already, hands
    // `request` over to it and returns false. Two starts at once decide one
    // after the other, so that one of them listens and the other hands over.
    bool listenUnlessRunning(Request request);
    // Starts listening, replacing a socket file nobody answers at any more.
    bool listen();
    // Stops listening, so that a new instance can take over; reclaim()
    // listens again when that new instance never came.
    void release();
    bool reclaim() { return listen(); }

    // The instance that listens in this process, for the relaunch.
    static void releaseCurrent();
    static void reclaimCurrent();

    std::function<void()> onOpenSettingsRequested;

    // Connections taken in that have not sent their request yet.
    std::size_t waitingClients() const { return waiting_.size(); }

private:
    struct Client {
        std::uint64_t id = 0;
        int descriptor = -1;
        QSocketNotifier* notifier = nullptr;
        QByteArray received;
    };

    void acceptPending();
    void take(int client);
    void receive(std::uint64_t id);
    void hangUp(std::uint64_t id);
    // Reads what the client has sent; true once its request is complete or
    // it will send nothing more.
    static bool readFrom(Client& client);
    void answer(std::deque<Client>::iterator client);
    std::deque<Client>::iterator find(std::uint64_t id);

    QString path_;
    std::shared_ptr<Scheduler> scheduler_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    ScheduledTask retry_;
    // Connections without their request yet, the longest waiting first.
    std::deque<Client> waiting_;
    std::uint64_t nextClient_ = 0;
};

}  // namespace quillet
