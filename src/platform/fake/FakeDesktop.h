/*
 * Creates one fake for each desktop service and bundles them for the code under test. Every fake
 * exists as soon as the desktop does, and sits behind a shared_ptr to its concrete type, so a test
 * can reach fields and helpers that the platform interfaces lack. The program gets the same
 * objects through Platform, either passed along or installed as the shared one. What a test
 * changes on a fake is therefore seen by the program, even after install().
 */
#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeDisplayAccessibility.h"
#include "platform/fake/FakeDesktopShell.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeHotkeyService.h"
#include "platform/fake/FakeKeyPoster.h"
#include "platform/fake/FakeKeyboardGrab.h"
#include "platform/fake/FakeKeyboardTap.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakePieWindowSystem.h"
#include "platform/fake/FakeScheduler.h"
#include "platform/fake/FakeScreens.h"
#include "platform/fake/FakeSerialQueue.h"
#include "platform/fake/FakeSymbolicHotkeys.h"
#include "platform/fake/FakeTouchSource.h"
#include "platform/fake/FakeTrayColors.h"
#include "platform/fake/FakeWindowStack.h"
#include "platform/fake/FakeWorkspace.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeLoginItems.h"

namespace quillet {

// An in-memory desktop for tests: a manual clock, screens, a clipboard, and
// (as the program grows) applications, windows and menus. Typed members let a
// test arrange and inspect it; platform() hands it to the code under test.
class FakeDesktop {
public:
    FakeDesktop();

    // Must stay declared above pieWindowSystem and accessibility: members are initialised in
    // declaration order, and both of those are constructed from this pointer.
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<FakeSerialQueueFactory> queues = std::make_shared<FakeSerialQueueFactory>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    std::shared_ptr<FakeDesktopShell> desktopShell = std::make_shared<FakeDesktopShell>();
    // Takes the pointer `scheduler` holds at construction, so its delayed turns run on the
    // desktop's own scheduler. Assigning another scheduler to the desktop later does not reach it.
    std::shared_ptr<FakePieWindowSystem> pieWindowSystem = std::make_shared<FakePieWindowSystem>(scheduler);
    std::shared_ptr<FakeHotkeyService> hotkeys = std::make_shared<FakeHotkeyService>();
    std::shared_ptr<FakeKeyboardTap> keyboardTap = std::make_shared<FakeKeyboardTap>();
    std::shared_ptr<FakeKeyboardGrab> keyboardGrab = std::make_shared<FakeKeyboardGrab>();
    std::shared_ptr<FakeSymbolicHotkeys> symbolicHotkeys = std::make_shared<FakeSymbolicHotkeys>();
    std::shared_ptr<FakeTouchSource> touchSource = std::make_shared<FakeTouchSource>();
    std::shared_ptr<FakeKeyPoster> keyPoster = std::make_shared<FakeKeyPoster>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeWindowStack> windowStack = std::make_shared<FakeWindowStack>();
    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    std::shared_ptr<FakeLoginItems> loginItems = std::make_shared<FakeLoginItems>();
    std::shared_ptr<FakeAccessibility> accessibility = std::make_shared<FakeAccessibility>(scheduler);
    std::shared_ptr<FakeDisplayAccessibility> displayAccessibility = std::make_shared<FakeDisplayAccessibility>();
    std::shared_ptr<FakeTrayColors> trayColors = std::make_shared<FakeTrayColors>();

    // Const covers only the pointers: the fakes handed out stay mutable and shared with this
    // desktop.
    Platform platform() const;
    // Installs platform() as Platform::shared().
    void install() const;
};

}  // namespace quillet
