#include "platform/x11/RealPlatform.h"

#include "platform/x11/QtPasteboard.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/QtScreens.h"
#include "platform/x11/QtSerialQueue.h"

namespace quillet {

Platform makeRealPlatform() {
    Platform platform;
    platform.scheduler = std::make_shared<QtScheduler>();
    platform.queues = std::make_shared<QtSerialQueueFactory>();
    platform.screens = std::make_shared<QtScreens>();
    platform.pasteboard = std::make_shared<QtPasteboard>();
    return platform;
}

}  // namespace quillet
