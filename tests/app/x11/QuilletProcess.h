#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "models/MenuAction.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "support/OwnTitleBar.h"

using Display = struct _XDisplay;

namespace quillet {

struct PieConfiguration;
class X11Connection;

namespace endtoend {

// How long the program, the window manager or a helper may take on a busy
// machine before a test gives up.
using testing::otherProcessGuardMs;

// Runs a helper program to its end and gives its output.
QString run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
void xdotool(const QStringList& arguments);
// Moves the pointer to `point` (returning once it is there) and clicks.
void clickAt(QPoint point, int clicks = 1);
// Moves the pointer to `point`, returning once it is there.
void pointAt(QPoint point);
QStringList visibleQuilletWindows();
// Visible windows of the program whose title matches `titlePattern`.
QStringList visibleQuilletWindows(const QString& titlePattern);
// The only visible window of the program whose title matches
// `titlePattern`; 0 when none or several do.
unsigned long onlyQuilletWindow(const QString& titlePattern);
// The window the server gives the keyboard to.
unsigned long inputFocus(const X11Connection& x11);
// Where the window manager stacks `window` among its clients: higher is
// nearer the front; -1 for one it does not list.
long stackingHeight(const X11Connection& x11, unsigned long window);
// The window's geometry on the screen, as xdotool reports it.
QRect windowGeometry(const QString& window);
// Whether the window manager has made `window` (a number, as xdotool gives
// it) the active one.
bool isActiveWindow(const QString& window);
// Starts an xterm titled `title` at `geometry` ("100x36+300+150") in
// `terminal` and gives its window once it is on the screen, or an empty
// string if it never comes.
QString startTerminal(QProcess& terminal, const QString& geometry, const QString& title);

// A sector of a test menu.
struct Sector {
    QString title;
    MenuAction action;
};
// The default configuration whose "Main" menu (Ctrl+Alt+Space) holds only
// `right`, the right half of its ring, and `left`, the left half.
PieConfiguration mainMenuOfHalves(Sector right, Sector left);

// The menus of a saved config.json.
QJsonArray menusOf(const QJsonObject& config);
// `object` without its "lastModified" stamp, which every save renews.
QJsonObject withoutLastModified(QJsonObject object);

// A plain window of this process with the class given, which the program
// knows as an application by a desktop entry naming that class.
class ProbeWindow final {
public:
    // With `invisibleBorders`, one that draws its own title bar.
    explicit ProbeWindow(const char* className,
                         std::optional<testing::InvisibleBorders> invisibleBorders = std::nullopt);
    ~ProbeWindow();
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    unsigned long id() const { return window_; }
    bool isActive() const;
    // Asks the window manager until the window is the active one.
    bool activate() const;
    // What the window manager drew around the window, border included.
    QRect frame() const;
    // What the user sees of it.
    QRect visibleFrame() const;
    // Asks the window manager, as a pager does, to put the window in the
    // states named (_NET_WM_STATE_…).
    void askForStates(const std::vector<const char*>& states) const;
    bool hasState(const char* state) const;
    // For one that draws its own title bar: see testing::OwnTitleBar. True
    // for any other.
    bool redrawForItsState();

    struct ReceivedKey {
        unsigned keycode = 0;
        unsigned state = 0;
    };
    // The key presses the window received so far.
    std::vector<ReceivedKey> keyPresses();

    Display* display() const { return display_; }

private:
    std::shared_ptr<X11Connection> x11_;
    Display* display_ = nullptr;
    unsigned long window_ = 0;
    std::vector<ReceivedKey> presses_;
    std::optional<testing::OwnTitleBar> titleBar_;
};

// The real program on the test display, with a fresh home of its own, driven
// like a user drives it. Stopped when the object goes.
class QuilletProcess final {
public:
    QuilletProcess();
    ~QuilletProcess();
    QuilletProcess(const QuilletProcess&) = delete;
    QuilletProcess& operator=(const QuilletProcess&) = delete;

    // The XDG data home it reads config.json and desktop entries from.
    QString dataHome() const { return home_.filePath("data"); }
    // config.json as the program last wrote it; empty before it has.
    QJsonObject savedConfig() const;
    // The same once `condition` holds for it: a save follows an edit after a
    // short wait. When it never does, a test failure naming `what`, and the
    // last one read.
    QJsonObject savedConfigOnce(const std::function<bool(const QJsonObject&)>& condition, const char* what) const;
    static bool write(const QString& path, const QByteArray& content);
    bool writeConfig(const PieConfiguration& configuration) const;

    enum class AccessibilitySwitch { on, off };
    // A session bus of its own with the accessibility bus on it, its switch
    // in `position` (on: the program may read other applications' menus).
    // False when the buses cannot be had.
    bool startAccessibilityBus(AccessibilitySwitch position = AccessibilitySwitch::on);
    // The accessibility bus's switch as the bus answers now; none when it
    // does not answer.
    std::optional<bool> accessibilitySwitch() const;
    // Runs it with no session bus, and so with no accessibility bus either;
    // this test program's environment is left as it was.
    void leaveOutSessionBus();

    // A panel with a system tray (trayer) at the top right of the screen, so
    // the program shows its tray icon; `look` adds trayer's options of its
    // colours. False when there is none to be had.
    bool startTrayHost(const QStringList& look = {});
    // Where that panel lies.
    static QRect trayPanel();
    // Panels with a tray, each started as a user may: trayer as above, a
    // dock; trayer as it comes, a plain window at the bottom; tint2 with
    // nothing but its tray, at the top right. Only the docked one reserves
    // room on the screen.
    enum class TrayPanel { dockedTrayer, trayer, tint2 };
    bool startTrayPanel(TrayPanel panel);
    // Ends the panel, and returns once its tray has let go of the screen.
    bool stopTrayHost();
    // The tray icon's window, once it shows; empty when it never does.
    static QString trayIconWindow();
    // A compositing manager (xcompmgr), so windows with an alpha channel
    // are blended as on a user's desktop. False when there is none.
    bool startCompositor();
    // As after an earlier start whose permissions introduction was finished
    // and which had the settings opened once.
    bool markIntroductionSeen() const;

    // The program's executable.
    static QString executable();
    // Ready once a window of it shows and it has read that it does: a fresh
    // home gets the permissions introduction after the triggers are
    // registered, and with a tray host its icon shows. `command` starts it
    // in place of the executable alone: the program and its arguments, as a
    // desktop entry's Exec line gives them.
    bool start(const QStringList& command = {});
    // Starts it as start() does, and returns once the process runs, before
    // any window of it shows.
    bool launch(const QStringList& command = {});
    // Runs it again, as a launcher does, which has the running one show its
    // settings; true once that second run has ended well. `command` as for
    // start().
    bool startAgain(const QStringList& command = {}) const;
    // Where the desktop looks for what it starts at login.
    QString autostartFolder() const { return environment_.value("XDG_CONFIG_HOME") + "/autostart"; }
    // Whether it has read every event the server sent it before the call: it
    // answers a ping to one of its windows as it reads it, in order with the
    // rest, and reads what waits on its other connections in the same turn of
    // its event loop, before. False when it has no window.
    bool hasCaughtUp() const;
    // Asks the window manager until `window` is the active one, and returns
    // once the program has read so: it reads the active window once for all
    // the changes it finds waiting, and would miss one followed at once by
    // another.
    bool activate(const QString& window) const;
    // Holds `keys` (as xdotool names them) until the pie shows.
    bool holdUntilPieShows(const QString& keys) const;
    // Where chooseInPie opens the pie.
    static QPoint pieCentre() { return {700, 450}; }
    // Opens the pie with `keys` at pieCentre(), points `dx` to the right of
    // its centre (left when negative) and lets go, the trigger's key first;
    // true once `chosen` holds.
    bool chooseInPie(const QString& keys, int dx, const std::function<bool()>& chosen) const;
    // The same, pointing `offset` away from the centre; `whileOpen` runs
    // once the pie first shows, before the pointer moves.
    bool chooseInPie(const QString& keys, QPoint offset, const std::function<bool()>& chosen,
                     const std::function<void()>& whileOpen = nullptr) const;
    // Makes `program` its desktop's terminal: the one x-terminal-emulator
    // runs, as Debian's alternatives make one the machine's. False when
    // `program` is not installed.
    bool useTerminal(const QString& program);
    // A desktop entry in its data home for the application `id`, whose
    // windows have the class `windowClass`.
    bool writeDesktopEntry(const QString& id, const QString& name, const QString& windowClass,
                           const QString& exec = QStringLiteral("true")) const;

    enum class TrayEntry { settings, quit };
    // Clicks the tray icon and, in the menu it opens, the entry.
    bool chooseFromTrayMenu(TrayEntry entry) const;

    // Adds to what it runs with; before it starts.
    void setEnvironment(const QString& name, const QString& value) { environment_.insert(name, value); }
    // Has it read desktop entries from its data home alone, none of the
    // machine's; before it starts.
    bool readOnlyItsOwnEntries();
    // Copies entries of the tests' data (`ids` without ".desktop") into its
    // data home, and has it read only those; before it starts.
    bool installOnlyEntries(const QStringList& ids);
    // Keeps what it logs, in place of showing it with the test's output;
    // before it starts.
    void keepLog() { keepsLog_ = true; }
    // The lines it logged so far that contain `text`.
    QStringList logLines(const QString& text) const;

    QProcess& process() { return quillet_; }
    // What it runs with: its own home, runtime folder and display.
    const QProcessEnvironment& environment() const { return environment_; }

private:
    bool startTray(const QString& program, const QStringList& arguments);
    QString logPath() const { return home_.filePath("quillet.log"); }

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::unique_ptr<testing::PrivateSessionBus> sessionBus_;
    QProcess accessibilityBus_;
    QProcess trayHost_;
    QProcess compositor_;
    QProcess quillet_;
    bool keepsLog_ = false;
};

}  // namespace endtoend
}  // namespace quillet
