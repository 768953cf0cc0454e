/*
 * Builds the backends of the platform and wires together those that work on shared objects. The
 * order follows what each one is made from: the scheduler and the freeze watch come before the pie
 * window system, and that and the key grabs come before the hotkeys and the keyboard tap. Shared
 * parts are handed over as shared pointers, so they outlive this function with the backends that
 * hold them.
 */
#include "platform/x11/RealPlatform.h"

#include "models/DesktopEntryId.h"
#include "platform/x11/EvdevTouchSource.h"
#include "platform/x11/GnomeDisplaySettingsModule.h"
#include "platform/x11/NullHaptics.h"
#include "platform/x11/QtClipboard.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/QtScreens.h"
#include "platform/x11/QtSerialQueue.h"
#include "platform/x11/SessionDesktopShell.h"
#include "platform/x11/WindowManagerHandovers.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11FreezeWatch.h"
#include "platform/x11/X11HotkeyService.h"
#include "platform/x11/X11KeyGrabs.h"
#include "platform/x11/X11KeyPoster.h"
#include "platform/x11/X11KeyboardGrab.h"
#include "platform/x11/X11KeyboardTap.h"
#include "platform/x11/X11PieWindowSystem.h"
#include "platform/x11/X11SymbolicHotkeys.h"
#include "platform/x11/X11SystemTray.h"
#include "platform/x11/X11TrayColors.h"
#include "platform/x11/X11WindowStack.h"
#include "platform/x11/X11Workspace.h"
#include "platform/x11/DesktopDisplayAccessibility.h"
#include "platform/x11/DesktopPermissions.h"
#include "platform/x11/XdgAutostartLoginItems.h"

namespace quillet {

Platform makeRealPlatform() {
    Platform platform;
    platform.scheduler = std::make_shared<QtScheduler>();
    platform.queues = std::make_shared<QtSerialQueueFactory>();
    // One watch serves both the key grabs and the pie window system, so it has to exist before
    // either.
    const auto freezes = X11FreezeWatch::start();
    auto keyGrabs = std::make_shared<X11KeyGrabs>(freezes);
    // These are the same key grabs the hotkeys and the keyboard tap get, so the pointer's place at
    // a held trigger comes from the grabs those two work with.
    platform.screens = std::make_shared<QtScreens>(keyGrabs);
    platform.clipboard = std::make_shared<QtClipboard>();
    platform.haptics = std::make_shared<NullHaptics>();
    platform.desktopShell = std::make_shared<SessionDesktopShell>();
    platform.pieWindowSystem = std::make_shared<X11PieWindowSystem>(platform.scheduler, freezes);
    // The service becomes the sole owner of the handovers, which get a connection from an open()
    // call of their own and not the x11 opened below.
    platform.hotkeys = std::make_shared<X11HotkeyService>(
        keyGrabs, std::make_unique<WindowManagerHandovers>(X11Connection::open(), platform.scheduler),
        platform.pieWindowSystem);
    platform.keyboardTap = std::make_shared<X11KeyboardTap>(keyGrabs, platform.pieWindowSystem);
    platform.keyboardGrab = std::make_shared<X11KeyboardGrab>();
    platform.symbolicHotkeys = std::make_shared<X11SymbolicHotkeys>();
    platform.touchSource = std::make_shared<EvdevTouchSource>();
    // Shared by the key poster, the workspace, the window stack and the accessibility backend; the
    // workspace is given a second connection besides.
    auto x11 = X11Connection::open();
    platform.keyPoster = std::make_shared<X11KeyPoster>(x11);
    platform.workspace = std::make_shared<X11Workspace>(x11, X11Connection::open(), DesktopEntryId::applicationFolders());
    platform.windowStack = std::make_shared<X11WindowStack>(x11);
    platform.permissions = std::make_shared<DesktopPermissions>();
    platform.loginItems = std::make_shared<XdgAutostartLoginItems>();
    platform.accessibility = std::make_shared<X11Accessibility>(x11, platform.queues);
    // Stays null on a desktop the module does not follow; the display accessibility backend is
    // built all the same and has to do without it.
    std::unique_ptr<GnomeDisplaySettings> gnome;
    if (GnomeDisplaySettingsModule::followedIn(qEnvironmentVariable("XDG_CURRENT_DESKTOP")))
        gnome = GnomeDisplaySettingsModule::load(GnomeDisplaySettingsModule::standardPaths());
    // This backend, the tray colours and the system tray each take the result of an open() call of
    // their own instead of sharing x11.
    platform.displayAccessibility = std::make_shared<DesktopDisplayAccessibility>(X11Connection::open(), std::move(gnome));
    platform.trayColors = std::make_shared<X11TrayColors>(X11Connection::open());
    platform.systemTray = std::make_shared<X11SystemTray>(X11Connection::open());
    return platform;
}

}  // namespace quillet
