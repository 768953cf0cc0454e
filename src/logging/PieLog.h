#pragma once

#include <QLoggingCategory>

// One log category per area of the program. Services report failures here and
// never as alerts. Categories are "quillet.<name>" so QT_LOGGING_RULES can
// select them, e.g. "quillet.hotkey.debug=true".
namespace quillet::PieLog {

// The identifier the categories are grouped under.
const char* subsystem();

// The configuration store and the import of the former product's data.
const QLoggingCategory& config();
// Hotkeys, the keyboard tap and the trackpad monitor.
const QLoggingCategory& hotkey();
// Bringing applications forward, keystrokes and running commands.
const QLoggingCategory& launcher();
// The application shell.
const QLoggingCategory& ui();

}  // namespace quillet::PieLog
