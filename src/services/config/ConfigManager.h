#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "models/PieConfiguration.h"
#include "services/config/ConfigFile.h"

namespace quillet {

// The single owner of config.json. It reads the file once when first used,
// sets an unreadable file aside, falls back to the default configuration,
// normalises what it loaded and writes it straight back (unless the file
// holds those very bytes already); afterwards it writes every saved
// configuration and, once it is on disk, hands it to its
// subscribers and announces it. A file that is there but could not be used
// is copied aside byte for byte before anything replaces it. Failures go to
// the "config" log; the settings window asks what to tell the user.
// Main thread only.
class ConfigManager final : public QObject {
    Q_OBJECT

public:
    // The config.json found at start that could not be used: not read (too
    // large, not a regular file, unreadable) or not decoded.
    struct UnreadConfig {
        QString reason;
        // Where a byte-for-byte copy of it lies. Without one no save replaces
        // it; each save tries the copy again first.
        std::optional<QString> copyPath;
        bool operator==(const UnreadConfig&) const = default;
    };

    // The user's store: config.json under the data folder "Quillet". While
    // a background load runs, the first call waits for it.
    static ConfigManager& shared();
    static QString standardFolder();
    // Reads the user's store on a thread of its own, so that the event loop
    // turns, and answers signals, while a large configuration is read and
    // written back. `ready` runs on `context`'s thread once shared() answers
    // at once.
    static void loadSharedInBackground(QObject* context, std::function<void()> ready);
    // For the way out: a background load still running stops before its
    // next step and its thread is waited for. A write already begun ends
    // first, so config.json is the old file or the new one, whole.
    static void endSharedLoad();

    // Loads `folder`/config.json at once. `now` gives seconds since 2001.
    // Files larger than `maxFileBytes` are neither read nor written.
    ConfigManager(QString folder, std::function<double()> now, qint64 maxFileBytes = ConfigFile::maxBytes,
                  QObject* parent = nullptr);
    // Loads as the constructor does, but gives up between steps once
    // `abandon` is set: nothing then, and config.json is as it was.
    static std::unique_ptr<ConfigManager> loadUnlessAbandoned(QString folder, std::function<double()> now,
                                                              const std::atomic<bool>& abandon,
                                                              qint64 maxFileBytes = ConfigFile::maxBytes);

    const PieConfiguration& configuration() const { return configuration_; }
    QString configPath() const { return configPath_; }

    // Set at start when config.json could not be used; cleared by the first
    // save that replaces it.
    const std::optional<UnreadConfig>& unreadConfig() const { return unreadConfig_; }
    // Why the last write of config.json failed; none once one succeeds.
    const std::optional<QString>& lastWriteFailure() const { return lastWriteFailure_; }

    // Calls `subscriber` at once with the current configuration, then with
    // every saved one, until `context` is gone.
    QMetaObject::Connection subscribe(const QObject* context,
                                      std::function<void(const PieConfiguration&)> subscriber);

    // Normalises, stamps and writes; once written, publishes and announces.
    // A configuration that cannot be written changes nothing: the current one
    // stays, which is the one on disk. Nothing on success, else why.
    std::optional<QString> save(const PieConfiguration& configuration);

    // One built-in menu of each kind, distinct identifiers, then the schema
    // migration.
    static PieConfiguration normalized(PieConfiguration configuration);

signals:
    // Every saved configuration, once it is written.
    void configurationPublished(const PieConfiguration& configuration);
    // After a save was written.
    void configurationDidChange();

private:
    enum class StartupWrite { allowed, keepFileAsItIs };
    struct Unloaded {};

    ConfigManager(Unloaded, QString folder, std::function<double()> now, qint64 maxFileBytes);
    // Nothing once `abandon` was seen set.
    std::optional<StartupWrite> load(const std::atomic<bool>* abandon);
    std::optional<QString> backUpUnreadableConfig();
    std::optional<QString> writeLocal(const PieConfiguration& configuration);

    QString folder_;
    QString configPath_;
    std::function<double()> now_;
    qint64 maxFileBytes_;
    PieConfiguration configuration_;
    std::optional<UnreadConfig> unreadConfig_;
    std::optional<QString> lastWriteFailure_;
};

}  // namespace quillet
