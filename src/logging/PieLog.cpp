#include "logging/PieLog.h"

namespace quillet::PieLog {

// Linux has no bundle to ask, so the identifier is held as a fixed text.
const char* subsystem() { return "io.quillet.Quillet"; }

const QLoggingCategory& config() {
    static const QLoggingCategory category("quillet.config");
    return category;
}

const QLoggingCategory& hotkey() {
    static const QLoggingCategory category("quillet.hotkey");
    return category;
}

const QLoggingCategory& launcher() {
    static const QLoggingCategory category("quillet.launcher");
    return category;
}

const QLoggingCategory& ui() {
    static const QLoggingCategory category("quillet.ui");
    return category;
}

}  // namespace quillet::PieLog
