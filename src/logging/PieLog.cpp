/*
 * Each category is a function-local static, built on the first call and the same object
 * afterwards, so it can be used at any point of start-up whatever the initialisation order of
 * other files.
 */
#include "logging/PieLog.h"

namespace quillet::PieLog {

// Held as a fixed text, the same in every installation.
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
