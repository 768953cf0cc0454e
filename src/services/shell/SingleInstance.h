#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "platform/Scheduler.h"

class QLocalServer;
class QLocalSocket;

namespace quillet {

// Keeps the program to one instance per user and X display: hotkeys, tray
// and windows belong to one display. The first instance listens on a local
// socket that only its user can open; a later one sends the single request it
// accepts, to open the settings, and exits. Main thread only.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    static inline const QByteArray openSettingsRequest = QByteArrayLiteral("open-settings\n");

    // A client that has not sent its request by then is hung up on.
    static constexpr double requestTimeout = 5.0;

    // In the user's runtime folder, named after the user and the display
    // (the screen number left out: all screens of a display are one desktop).
    static QString standardSocketPath(const QString& display);

    SingleInstance(QString socketPath, std::shared_ptr<Scheduler> scheduler, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Sends the request to the instance listening at `socketPath`; true when
    // one took it.
    static bool askRunningInstanceToOpenSettings(const QString& socketPath);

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

private:
    void accept();
    void read(QLocalSocket* socket);

    QString path_;
    std::shared_ptr<Scheduler> scheduler_;
    QLocalServer* server_ = nullptr;
};

}  // namespace quillet
