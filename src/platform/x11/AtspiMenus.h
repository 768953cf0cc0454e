#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/Accessibility.h"
#include "platform/x11/AtspiLibrary.h"

struct DBusConnection;

namespace quillet {

// Other applications' menu bars over AT-SPI. Every call blocks until the
// application answers or `timeout` seconds pass, and all calls take one lock:
// the library is not meant to be used from several threads at once. The
// library is loaded from the accessibility module the first time a menu bar
// is read; once it cannot be, the switch counts as off.
class AtspiMenus final {
public:
    // `modulePaths`: where the accessibility module is looked for, in order.
    explicit AtspiMenus(QStringList modulePaths);
    ~AtspiMenus();
    AtspiMenus(const AtspiMenus&) = delete;
    AtspiMenus& operator=(const AtspiMenus&) = delete;

    // Assistive technologies are switched on for the session, the
    // accessibility bus answers and the library has not failed to load. The
    // switch is asked once and then only again after switchMayHaveChanged();
    // without a session bus it is never asked again.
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
    // The library, loaded and connected; null when either failed, which is
    // not tried again.
    AtspiLibrary* library();
    // `call` with the library under the lock, else `withoutLibrary`.
    template <typename Result, typename Call>
    Result ask(Result withoutLibrary, Call call);

    std::optional<bool> readSwitch();

    std::recursive_mutex mutex_;
    // The switch as last read; none until read, and again after a notice.
    std::optional<bool> knownSwitch_;
    std::atomic<bool> switchStale_ = false;
    // Connecting is not tried again once it failed: the session bus a
    // process is given does not come later.
    bool sessionFailed_ = false;
    QStringList modulePaths_;
    bool libraryTried_ = false;
    std::unique_ptr<AtspiLibrary> library_;
    DBusConnection* session_ = nullptr;
};

}  // namespace quillet
