#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "models/PieConfiguration.h"
#include "services/config/ConfigFile.h"
#include "services/config/OrderedWrites.h"

namespace quillet {

class Scheduler;
class SerialQueue;

// The single owner of config.json. It reads the file once when first used,
// sets an unreadable file aside, falls back to the default configuration,
// normalises what it loaded and writes it straight back (unless the file
// holds those very bytes already); afterwards it writes every saved
// configuration, makes it current, hands it to its subscribers and
// announces it. A save the disk refuses is current all the same, so that
// what the user made works at once, and the store tells why it is not on
// disk until a later write puts it there. A file that is there but could
// not be used is copied aside byte for byte before anything replaces it.
// Failures go to the "config" log; the settings window asks what to tell
// the user. A save may be encoded and written on a queue of its own, so
// that a large configuration does not hold the event loop up; saves are
// written and announced in the order they were made, whichever way. Main
// thread only.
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
    // first, so config.json is the old file or the new one, whole; saves
    // handed over are all written.
    static void endSharedLoad();

    // How a save handed over with saveInBackground went: why it was not
    // written, and whether normalising left the configuration as given (the
    // time stamp aside).
    struct SaveLanding {
        std::optional<QString> error;
        bool keptAsGiven = false;
        // The save changed what the store holds, which it announces right
        // after the landing; a save of what it already held is not announced.
        bool announced = false;
    };

    // Loads `folder`/config.json at once. `now` gives seconds since 2001.
    // Files larger than `maxFileBytes` are neither read nor written.
    ConfigManager(QString folder, std::function<double()> now, qint64 maxFileBytes = ConfigFile::maxBytes,
                  QObject* parent = nullptr);
    // Every save handed over is written first.
    ~ConfigManager() override;
    // Loads as the constructor does, but gives up between steps once
    // `abandon` is set: nothing then, and config.json is as it was.
    static std::unique_ptr<ConfigManager> loadUnlessAbandoned(QString folder, std::function<double()> now,
                                                              const std::atomic<bool>& abandon,
                                                              qint64 maxFileBytes = ConfigFile::maxBytes);

    const PieConfiguration& configuration() const { return *configuration_; }
    // The same, shared: it stays as it is however the store changes.
    std::shared_ptr<const PieConfiguration> configurationSnapshot() const { return configuration_; }
    QString configPath() const { return configPath_; }

    // Set at start when config.json could not be used; cleared by the first
    // save that replaces it.
    const std::optional<UnreadConfig>& unreadConfig() const { return unreadConfig_; }
    // Why the current configuration is not on disk, while it is not: a save
    // made it current but could not write it, and no write since has put
    // it there. What start-up read counts as on disk whether or not its
    // write-back succeeded: the next start reads the same from the file.
    const std::optional<QString>& whyNotOnDisk() const { return whyNotOnDisk_; }
    // The program quits without what could not be written: nothing tries
    // it again on the way out.
    void giveUpUnwritten() { whyNotOnDisk_.reset(); }

    // Calls `subscriber` at once with the current configuration, then with
    // every saved one, until `context` is gone.
    QMetaObject::Connection subscribe(const QObject* context,
                                      std::function<void(const PieConfiguration&)> subscriber);

    // What a save the disk refuses leaves current.
    enum class WhenNotWritten {
        // The configuration saved, as if it had been written.
        takeEffect,
        // The one current before: an import replaces the user's
        // configuration only once it is on disk.
        changeNothing,
    };
    // Normalises, stamps and writes; then makes the configuration current,
    // publishes and announces it. Saves handed over before are written and
    // announced first. Nothing on success, else why it is not on disk.
    std::optional<QString> save(const PieConfiguration& configuration,
                                WhenNotWritten whenNotWritten = WhenNotWritten::takeEffect);

    // From now on saveInBackground normalises, encodes and writes on `queue`,
    // and the save lands (is published and announced) on a turn of
    // `scheduler`'s.
    void writeInBackground(std::shared_ptr<SerialQueue> queue, std::shared_ptr<Scheduler> scheduler);
    // A save as above, stamped now and otherwise done off the main thread
    // when the store writes in background (else at once, as save does).
    // Once written or refused, `landed` is told how it went, on the main
    // thread, just before the configuration is published and announced.
    void saveInBackground(std::shared_ptr<const PieConfiguration> configuration,
                          std::function<void(const SaveLanding&)> landed);
    // Every save handed over so far is written and announced when this
    // returns: on the way out, and before anything reads the file.
    void waitForWrites();

    // One built-in menu of each kind, distinct identifiers, then the schema
    // migration.
    static PieConfiguration normalized(PieConfiguration configuration);

signals:
    // Every saved configuration, once it is written or refused.
    void configurationPublished(const PieConfiguration& configuration);
    // After a save was written or refused.
    void configurationDidChange();

private:
    enum class StartupWrite { allowed, keepFileAsItIs };
    struct Unloaded {};

    ConfigManager(Unloaded, QString folder, std::function<double()> now, qint64 maxFileBytes);
    // Nothing once `abandon` was seen set.
    std::optional<StartupWrite> load(const std::atomic<bool>* abandon);
    std::optional<QString> backUpUnreadableConfig();
    // Why config.json may not be replaced now, if it may not.
    std::optional<QString> unreadFileKept();
    std::optional<QString> writeLocal(const PieConfiguration& configuration);
    // After a save's write: on disk, or why not.
    void settle(const std::optional<QString>& writeFailure);
    void land(std::shared_ptr<const PieConfiguration> saved, const SaveLanding& landing,
              const std::function<void(const SaveLanding&)>& landed);

    QString folder_;
    QString configPath_;
    std::function<double()> now_;
    qint64 maxFileBytes_;
    std::shared_ptr<const PieConfiguration> configuration_;
    std::optional<UnreadConfig> unreadConfig_;
    std::optional<QString> whyNotOnDisk_;
    std::unique_ptr<OrderedWrites> writes_ = std::make_unique<OrderedWrites>();
};

}  // namespace quillet
