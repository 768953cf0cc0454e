#pragma once

#include "app/AppDelegate.h"

// The shell as the program runs it: the installed platform, the stored
// configuration, the real windows and trigger services.
namespace quillet::StandardShell {

AppDelegate::Environment environment();

}  // namespace quillet::StandardShell
