#pragma once

#include "platform/Platform.h"

namespace quillet {

// The backends for a Linux desktop session. Needs the application object.
Platform makeRealPlatform();

}  // namespace quillet
