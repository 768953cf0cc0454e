#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "models/PieConfiguration.h"

namespace quillet {

// The single owner of config.json. It reads the file once when first used,
// sets an unreadable file aside, falls back to the default configuration,
// normalises what it loaded and writes it straight back; afterwards it hands
// every saved configuration to its subscribers, writes it and announces it.
// Failures go to the "config" log; nothing is ever shown as an alert.
// Main thread only.
class ConfigManager final : public QObject {
    Q_OBJECT

public:
    // The largest file read as a configuration: far more than any real one
    // (a few hundred kilobytes with hundreds of menus), far less than the
    // memory its decoding takes.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    // The user's store: config.json under the data folder "Quillet".
    static ConfigManager& shared();
    static QString standardFolder();

    // Loads `folder`/config.json at once. `now` gives seconds since 2001.
    ConfigManager(QString folder, std::function<double()> now, QObject* parent = nullptr);

    const PieConfiguration& configuration() const { return configuration_; }
    QString configPath() const { return configPath_; }

    // Calls `subscriber` at once with the current configuration, then with
    // every saved one, before the file is written, until `context` is gone.
    QMetaObject::Connection subscribe(const QObject* context,
                                      std::function<void(const PieConfiguration&)> subscriber);

    // Normalises, stamps, publishes, writes, then announces.
    void save(const PieConfiguration& configuration);

    // One built-in menu of each kind, then the schema migration.
    static PieConfiguration normalized(PieConfiguration configuration);

signals:
    // Every saved configuration, before it is written.
    void configurationPublished(const PieConfiguration& configuration);
    // After a save was written (or its failure logged).
    void configurationDidChange();

private:
    enum class StartupWrite { allowed, keepFileAsItIs };

    StartupWrite load();
    bool backUpUnreadableConfig();
    void writeLocal(const PieConfiguration& configuration);

    QString folder_;
    QString configPath_;
    std::function<double()> now_;
    PieConfiguration configuration_;
};

}  // namespace quillet
