#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace quillet {

// Keeps the program to one instance per user. The first instance listens on
// a local socket that only its user can open; a later one sends the single
// request it accepts, to open the settings, and exits. Main thread only.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    static inline const QByteArray openSettingsRequest = QByteArrayLiteral("open-settings\n");

    // In the user's runtime folder.
    static QString standardSocketPath();

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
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
    QLocalServer* server_ = nullptr;
};

}  // namespace quillet
