#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "platform/x11/XSettingsBlob.h"

class QSocketNotifier;

namespace quillet {

class X11Connection;

// Follows the desktop's XSETTINGS manager (gnome-settings-daemon,
// xsettingsd, …) on a connection of its own: the settings it publishes now,
// and a call whenever they change, a manager comes or a manager goes.
class XSettingsWatcher final : public QObject {
    Q_OBJECT
public:
    // `connection` serves this watcher only: it reads its events.
    XSettingsWatcher(std::shared_ptr<X11Connection> connection, std::function<void()> onChange);
    ~XSettingsWatcher() override;

    // None while no manager runs, or what it publishes cannot be read.
    const std::optional<XSettingsBlob>& settings() const { return settings_; }

    // Reads what arrived so far; the watcher does so by itself whenever the
    // connection has something to read.
    void readEvents();

private:
    void findManager();
    void readSettings();

    std::shared_ptr<X11Connection> connection_;
    std::function<void()> onChange_;
    QSocketNotifier* notifier_ = nullptr;
    unsigned long selection_ = 0;
    unsigned long manager_ = 0;
    std::optional<XSettingsBlob> settings_;
};

}  // namespace quillet
