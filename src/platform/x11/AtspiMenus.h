#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QString>

#include "platform/Accessibility.h"

struct _AtspiAccessible;
struct _GMainContext;
struct DBusConnection;

namespace quillet {

using AtspiRef = std::shared_ptr<_AtspiAccessible>;

// Other applications' menu bars over AT-SPI. Every call blocks until the
// application answers or `timeout` seconds pass, and all calls take one lock:
// the library is not meant to be used from several threads at once.
class AtspiMenus final {
public:
    AtspiMenus();
    ~AtspiMenus();
    AtspiMenus(const AtspiMenus&) = delete;
    AtspiMenus& operator=(const AtspiMenus&) = delete;

    // Assistive technologies are switched on for the session and the
    // accessibility bus answers. The switch is asked once and then only
    // again after switchMayHaveChanged(); without a session bus it is never
    // asked again.
    bool isEnabled();
    // The bus announced a change of its switch. Any thread.
    void switchMayHaveChanged();

    // The menu bar of the application's active window, else of its first
    // window that has one.
    AtspiRef menuBar(std::int32_t pid, double timeout);
    std::optional<std::vector<AtspiRef>> children(const AtspiRef& object, double timeout);
    bool isPopupMenu(const AtspiRef& object, double timeout);
    std::optional<QString> name(const AtspiRef& object, double timeout);
    std::optional<bool> isEnabled(const AtspiRef& object, double timeout);
    std::optional<QString> keyBinding(const AtspiRef& object, double timeout);
    Accessibility::Error press(const AtspiRef& object, double timeout);

private:
    bool ensureInitialized();
    void applyTimeout(double timeout);

    std::optional<bool> readSwitch();

    std::recursive_mutex mutex_;
    // The switch as last read; none until read, and again after a notice.
    std::optional<bool> knownSwitch_;
    std::atomic<bool> switchStale_ = false;
    // Connecting is not tried again once it failed: the session bus a
    // process is given does not come later.
    bool sessionFailed_ = false;
    std::optional<bool> initialized_;
    _GMainContext* context_ = nullptr;
    DBusConnection* session_ = nullptr;
};

}  // namespace quillet
