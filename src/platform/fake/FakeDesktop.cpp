/*
 * Gathers the fakes into a Platform by copying their pointers, so the test and the code under test
 * act on the same objects.
 */
#include "platform/fake/FakeDesktop.h"

namespace quillet {

FakeDesktop::FakeDesktop() = default;

Platform FakeDesktop::platform() const {
    // Built afresh on each call from the pointers the members hold now. A service added to the
    // desktop needs its own line here, or its Platform field keeps its default.
    Platform platform;
    platform.scheduler = scheduler;
    platform.queues = queues;
    platform.screens = screens;
    platform.clipboard = clipboard;
    platform.haptics = haptics;
    platform.desktopShell = desktopShell;
    platform.pieWindowSystem = pieWindowSystem;
    platform.hotkeys = hotkeys;
    platform.keyboardTap = keyboardTap;
    platform.keyboardGrab = keyboardGrab;
    platform.symbolicHotkeys = symbolicHotkeys;
    platform.touchSource = touchSource;
    platform.keyPoster = keyPoster;
    platform.workspace = workspace;
    platform.windowStack = windowStack;
    platform.permissions = permissions;
    platform.loginItems = loginItems;
    platform.accessibility = accessibility;
    platform.displayAccessibility = displayAccessibility;
    platform.trayColors = trayColors;
    return platform;
}

void FakeDesktop::install() const { Platform::install(platform()); }

}  // namespace quillet
