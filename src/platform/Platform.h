#pragma once

#include <memory>

namespace quillet {

class Scheduler;
class SerialQueueFactory;
class Screens;
class Clipboard;
class HotkeyService;
class KeyboardTap;
class KeyboardGrab;
class SymbolicHotkeys;
class KeyPoster;
class Workspace;
class WindowStack;
class Accessibility;
class TouchSource;
class Permissions;
class LoginItems;
class Haptics;
class DesktopShell;
class PieWindowSystem;
class DisplayAccessibility;
class TrayColors;
class SystemTray;

// The operating system as the program sees it: one object per role. Start-up
// installs the real X11 backends once; tests build a FakeDesktop instead and
// hand its platform to the unit under test or install it.
struct Platform {
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<SerialQueueFactory> queues;
    std::shared_ptr<Screens> screens;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<HotkeyService> hotkeys;
    std::shared_ptr<KeyboardTap> keyboardTap;
    std::shared_ptr<KeyboardGrab> keyboardGrab;
    std::shared_ptr<SymbolicHotkeys> symbolicHotkeys;
    std::shared_ptr<KeyPoster> keyPoster;
    std::shared_ptr<Workspace> workspace;
    std::shared_ptr<WindowStack> windowStack;
    std::shared_ptr<Accessibility> accessibility;
    std::shared_ptr<TouchSource> touchSource;
    std::shared_ptr<Permissions> permissions;
    std::shared_ptr<LoginItems> loginItems;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<DesktopShell> desktopShell;
    std::shared_ptr<PieWindowSystem> pieWindowSystem;
    std::shared_ptr<DisplayAccessibility> displayAccessibility;
    std::shared_ptr<TrayColors> trayColors;
    std::shared_ptr<SystemTray> systemTray;

    // The installed platform. Using it before install() is a programming
    // error and aborts with a message.
    static Platform& shared();
    static void install(Platform platform);
    // Ends the installed backends; the real ones must end while the
    // application's display connection is still open.
    static void uninstall();
    static bool isInstalled();
};

}  // namespace quillet
