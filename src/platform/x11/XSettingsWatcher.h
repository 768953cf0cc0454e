#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/x11/XSettingsBlob.h"

namespace quillet {

class ManagerSelectionWatcher;
class X11Connection;

// Follows the desktop's XSETTINGS manager (gnome-settings-daemon,
// xsettingsd, …) on a connection of its own: the settings it publishes now,
// and a call whenever they change, a manager comes or a manager goes.
class XSettingsWatcher final {
public:
    // `connection` serves this watcher only: it reads its events.
    XSettingsWatcher(std::shared_ptr<X11Connection> connection, std::function<void()> onChange);
    ~XSettingsWatcher();
    XSettingsWatcher(const XSettingsWatcher&) = delete;
    XSettingsWatcher& operator=(const XSettingsWatcher&) = delete;

    // None while no manager runs, or what it publishes cannot be read.
    const std::optional<XSettingsBlob>& settings() const { return settings_; }

private:
    void readSettings();

    std::function<void()> onChange_;
    std::unique_ptr<ManagerSelectionWatcher> manager_;
    std::optional<XSettingsBlob> settings_;
};

}  // namespace quillet
