#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/Accessibility.h"

struct _AtspiAccessible;

namespace quillet {

using AtspiRef = std::shared_ptr<_AtspiAccessible>;

// Other applications' menu bars as libatspi reads them. It lives in the
// accessibility module, so that the library and GObject stay out of the
// program's memory in the usual session, where no assistive technology is
// switched on and nothing is ever read. Not thread-safe: callers take one
// lock around every call. Each call blocks until the application answers or
// `timeout` seconds pass.
class AtspiLibrary {
public:
    virtual ~AtspiLibrary() = default;

    // Connects to the accessibility bus; nothing else may be asked unless
    // this succeeded. After a failure it may be called again.
    virtual bool connect() = 0;

    // The menu bar of the application's active window, else of its first
    // window that has one.
    virtual AtspiRef menuBar(std::int32_t pid, double timeout) = 0;
    virtual std::optional<std::vector<AtspiRef>> children(const AtspiRef& object, double timeout) = 0;
    virtual bool isPopupMenu(const AtspiRef& object, double timeout) = 0;
    virtual std::optional<QString> name(const AtspiRef& object, double timeout) = 0;
    virtual std::optional<bool> isEnabled(const AtspiRef& object, double timeout) = 0;
    virtual std::optional<QString> keyBinding(const AtspiRef& object, double timeout) = 0;
    virtual Accessibility::Error press(const AtspiRef& object, double timeout) = 0;
};

// The name of the C function through which the accessibility module hands
// out an AtspiLibrary the caller owns: AtspiLibrary* (*)().
inline constexpr const char* atspiLibraryFactorySymbol = "quillet_make_atspi_library";

}  // namespace quillet
