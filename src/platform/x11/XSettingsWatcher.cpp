/*
 * Keeps the latest decoded settings and calls back only when they differ from those held.
 */
#include "platform/x11/XSettingsWatcher.h"

#include "platform/x11/ManagerSelectionWatcher.h"

namespace quillet {

XSettingsWatcher::XSettingsWatcher(std::shared_ptr<X11Connection> connection, std::function<void()> onChange)
    : onChange_(std::move(onChange)) {
    manager_ = std::make_unique<ManagerSelectionWatcher>(std::move(connection), "_XSETTINGS_S", "_XSETTINGS_SETTINGS",
                                                         "_XSETTINGS_SETTINGS", [this] { readSettings(); });
    // Calls onChange before the constructor returns if readable settings are already published.
    readSettings();
}

XSettingsWatcher::~XSettingsWatcher() = default;

void XSettingsWatcher::readSettings() {
    std::optional<XSettingsBlob> read;
    if (const auto& property = manager_->property(); property && property->format == 8)
        read = XSettingsBlob::parse(property->bytes());
    // Two absent values compare equal too, so unreadable data following no manager stays silent.
    if (read == settings_) return;
    settings_ = std::move(read);
    if (onChange_) onChange_();
}

}  // namespace quillet
