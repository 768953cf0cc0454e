/*
 * Runs the program under test in a home of its own and gives the tests ways to operate it and look
 * at it. Settings for the program gather in one environment that is handed over at launch, so
 * whatever changes them has to come before start(). Input goes out through xdotool, while windows,
 * focus and selections are read back from the X server. Other processes react in their own time,
 * so most steps poll until the expected state appears and report false or an empty value if it
 * does not. Trays, a compositor, buses and probe windows can be added around the program.
 */
#include "QuilletProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>
#include <set>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "models/PieConfiguration.h"
#include "models/json/Json.h"
#include "platform/x11/X11Connection.h"
#include "services/shell/AppLaunchState.h"
#include "support/Eventually.h"
#include "support/WindowManagerFrame.h"

namespace quillet::endtoend {

namespace {

// startAccessibilityBus() returns false when there is no file at this path.
const QString accessibilityBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// The opening arguments of a dbus-send call; callers append the method's own arguments after
// these. --print-reply makes a successful call print something, which is how the callers recognise
// success.
QStringList accessibilityBusCall(const QString& method) {
    return {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", method};
}

// Waits until a program owns the selection `prefix` + screen number, which is
// how a tray host or a compositor says it has taken over the screen, or
// with `owned` false, until none does.
bool screenSelectionIsOwned(const QByteArray& prefix, bool owned = true) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // On screen 0 the prefix "_NET_SYSTEM_TRAY_S" becomes "_NET_SYSTEM_TRAY_S0".
    const QByteArray name = prefix + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    // An owner of 0 means nobody holds the selection, so the one comparison serves both for
    // waiting until it is taken and for waiting until it is dropped.
    const bool reached = testing::eventually([&] { return (XGetSelectionOwner(display, selection) != 0) == owned; });
    XCloseDisplay(display);
    return reached;
}

// tint2 with nothing but its tray, in a panel at the top right that reserves
// no room on the screen.
const char* const tint2TrayOnly = R"(panel_items = S
panel_position = top right horizontal
panel_size = 120 28
panel_dock = 0
strut_policy = none
systray_padding = 0 0 2
systray_icon_size = 22
)";

// Whether another client could take the pointer now; it is given back at once.
bool pointerIsFree() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // The server refuses the grab while another client holds the pointer, so the result itself is
    // the answer.
    const bool free = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync,
                                   GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
    XUngrabPointer(display, CurrentTime);
    XCloseDisplay(display);
    return free;
}

// The windows that say they are the process's, and meet xdotool's `options`.
QStringList windowsOf(const QProcess& process, const QStringList& options = {}) {
    // The search prints one window id per line. Skipping empty parts turns a search without
    // matches into an empty list instead of a list with one empty string.
    return run("xdotool", QStringList{"search"} + options + QStringList{"--pid", QString::number(process.processId())})
        .split('\n', Qt::SkipEmptyParts);
}

// Asks the server over a short-lived connection. Without a display it gives (-1, -1), which
// matches no point on the screen.
QPoint pointerPosition() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {-1, -1};
    ::Window root = 0, child = 0;
    int x = -1, y = -1, windowX = 0, windowY = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &mask);
    XCloseDisplay(display);
    return {x, y};
}

}  // namespace

// Waits for the program and returns its trimmed standard output. The exit code and standard error
// are not passed on, so a program that is missing, fails or prints nothing gives an empty string,
// and callers test for that. One still running after the guard time is killed when the QProcess is
// destroyed.
QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(otherProcessGuardMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void xdotool(const QStringList& arguments) { run("xdotool", arguments); }

void pointAt(QPoint point) {
    // Not xdotool's --sync: it waits for the pointer to leave where it was,
    // which a pointer already at `point` never does, until it gives up.
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
    // A miss is recorded as a test failure, but the caller carries on.
    EXPECT_TRUE(testing::eventually([&] { return pointerPosition() == point; }))
        << "the pointer does not come to " << point.x() << "," << point.y();
}

// pointAt() has seen the pointer arrive before the click is sent, so the click cannot land at the
// old position. Button 1 is the left one.
void clickAt(QPoint point, int clicks) {
    pointAt(point);
    xdotool({"click", "--repeat", QString::number(clicks), "1"});
}

QStringList visibleQuilletWindows() {
    return run("xdotool", {"search", "--onlyvisible", "--class", "quillet"}).split('\n', Qt::SkipEmptyParts);
}

QStringList visibleQuilletWindows(const QString& titlePattern) {
    // One search matches one pattern: the title's, then the class's.
    const QStringList ours = visibleQuilletWindows();
    QStringList found = run("xdotool", {"search", "--onlyvisible", "--name", titlePattern}).split('\n', Qt::SkipEmptyParts);
    // Keeps the ids found by both searches, so another program's window with a matching title
    // drops out.
    found.removeIf([&](const QString& window) { return !ours.contains(window); });
    return found;
}

// Gives 0, which is no window in X, both when nothing matches and when several do, so a test
// cannot go on with an arbitrary one of them.
unsigned long onlyQuilletWindow(const QString& titlePattern) {
    const QStringList found = visibleQuilletWindows(titlePattern);
    return found.size() == 1 ? found.front().toULong() : 0;
}

unsigned long inputFocus(const X11Connection& x11) {
    // The query goes straight to the connection's display, so its mutex is held meanwhile.
    std::lock_guard lock(x11.mutex());
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(x11.display(), &focus, &revert);
    return focus;
}

// Gives the window's index in the list: with A, B, C stacked upwards, B is 1 and C is 2. A larger
// number is nearer the front, and -1 means the window is not listed.
long stackingHeight(const X11Connection& x11, unsigned long window) {
    // The hint lists them bottom to top.
    const auto order = x11.cardinals(x11.root(), "_NET_CLIENT_LIST_STACKING");
    const auto at = std::find(order.begin(), order.end(), window);
    return at == order.end() ? -1 : long(at - order.begin());
}

// Returns the id of the terminal's window, or an empty string if it does not start or show in
// time. The process belongs to the caller and has to live as long as the window is needed.
QString startTerminal(QProcess& terminal, const QString& geometry, const QString& title) {
    testing::endWithThisProcess(terminal);
    terminal.start("xterm", {"-geometry", geometry, "-title", title});
    if (!terminal.waitForStarted(otherProcessGuardMs)) return {};
    QString window;
    const auto shown = [&] {
        // The anchors make the whole title match, so "Term" does not find "Term 2". The title is
        // read as a pattern.
        window = run("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'});
        // A line break would mean two matching windows; waiting goes on until there is exactly
        // one.
        return !window.isEmpty() && !window.contains('\n');
    };
    return testing::eventually(shown, otherProcessGuardMs) ? window : QString();
}

// Reads lines such as "X=60" and "WIDTH=400". Moving an edge keeps the size and setting the width
// keeps the left edge, so these two give left 60 and right 459 in either order. Lines with other
// names are passed over, and no output leaves an empty rectangle.
QRect windowGeometry(const QString& window) {
    QRect geometry;
    for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X=")) geometry.moveLeft(value.toInt());
        else if (line.startsWith("Y=")) geometry.moveTop(value.toInt());
        else if (line.startsWith("WIDTH=")) geometry.setWidth(value.toInt());
        else if (line.startsWith("HEIGHT=")) geometry.setHeight(value.toInt());
    }
    return geometry;
}

bool isActiveWindow(const QString& window) {
    // One connection, opened at the first call and kept for later ones, since this is called from
    // polling loops.
    static const auto x11 = X11Connection::open();
    // xdotool prints ids in decimal, so the property is compared in the same form. A missing
    // property counts as window 0.
    return QString::number(x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW").value_or(0)) == window;
}

// Makes a plain 400 by 300 window that looks to the window manager like an application of the
// given class. Events and drawing use display_, while properties are read over the separate
// connection x11_.
ProbeWindow::ProbeWindow(const char* className, std::optional<testing::InvisibleBorders> invisibleBorders)
    : x11_(X11Connection::open()) {
    display_ = XOpenDisplay(nullptr);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 60, 80, 400, 300, 0, 0, 0xffffff);
    // The instance name is the class in lower case: "Editor" gives "editor". The array has to
    // outlive XSetClassHint, which takes plain pointers.
    QByteArray instance = QByteArray(className).toLower();
    XClassHint hint{instance.data(), const_cast<char*>(className)};
    XSetClassHint(display_, window_, &hint);
    // Xlib expects properties of format 32 as an array of long, even where long has 64 bits; an
    // int would be read past its end.
    long pid = ::getpid();
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    // A user time of 0 asks the window manager not to focus the new window:
    // it comes to the front when the test asks, not a moment after on its own.
    long never = 0;
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&never), 1);
    // Without this selection the server would send no key presses, and keyPresses() would stay
    // empty.
    XSelectInput(display_, window_, KeyPressMask);
    // Set up before the window is mapped, so that the window manager finds it in place when it
    // first handles the window.
    if (invisibleBorders) titleBar_.emplace(display_, window_, *invisibleBorders);
    XMapWindow(display_, window_);
    // Waits until the server has handled the requests, so the window exists for other connections,
    // x11_ included, once the constructor returns.
    XSync(display_, False);
}

ProbeWindow::~ProbeWindow() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

// A missing property is an empty optional, which equals no window, so the answer is then false.
bool ProbeWindow::isActive() const { return x11_->cardinal(x11_->root(), "_NET_ACTIVE_WINDOW") == window_; }

// Looks first and asks after, again at each poll, so a request that came to nothing is repeated.
// The true result comes from the window manager's own property, not from having sent the request.
bool ProbeWindow::activate() const {
    return testing::eventually(
        [&] {
            if (isActive()) return true;
            xdotool({"windowactivate", QString::number(window_)});
            return false;
        });
}

QRect ProbeWindow::frame() const { return testing::windowManagerFrame(display_, window_); }

QRect ProbeWindow::visibleFrame() const { return testing::visibleFrame(display_, window_); }

// Asks the window manager and does not wait; hasState() shows whether it complied. The message has
// room for two states: a single one is sent as {1, atom, 0, 2}, entries after the second are left
// out, and an empty list makes at(0) throw.
void ProbeWindow::askForStates(const std::vector<const char*>& states) const {
    constexpr long add = 1, pager = 2;
    x11_->sendRootMessage(window_, "_NET_WM_STATE",
                          {add, long(x11_->atom(states.at(0))), states.size() > 1 ? long(x11_->atom(states[1])) : 0,
                           pager});
}

bool ProbeWindow::hasState(const char* state) const {
    const auto states = x11_->atoms(window_, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), x11_->atom(state)) != states.end();
}

// Without a title bar of its own the window has nothing to redraw, which counts as success.
bool ProbeWindow::redrawForItsState() { return !titleBar_ || titleBar_->redrawForItsState(); }

// Takes the waiting events without blocking and adds the key presses to those collected before.
// The result therefore covers the window's whole life, not just the time since the last call.
std::vector<ProbeWindow::ReceivedKey> ProbeWindow::keyPresses() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == KeyPress) presses_.push_back({event.xkey.keycode, event.xkey.state});
    }
    return presses_;
}

QuilletProcess::QuilletProcess() : environment_(QProcessEnvironment::systemEnvironment()) {
    // Switching accessibility on here must not reach the user's own desktop
    // settings, where the launcher would otherwise keep it.
    environment_.insert("GSETTINGS_BACKEND", "memory");
    environment_.insert("XDG_DATA_HOME", dataHome());
    environment_.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    environment_.insert("XDG_CACHE_HOME", home_.filePath("cache"));
    QDir().mkpath(home_.filePath("run"));
    // A runtime directory has to be accessible to its owner alone; Qt and other users of
    // XDG_RUNTIME_DIR check this.
    QFile::setPermissions(home_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment_.insert("XDG_RUNTIME_DIR", home_.filePath("run"));
    // The helpers here find and watch X windows, so the program has to use Qt's X11 platform even
    // in a Wayland session.
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    // The machine's session manager would keep the program in the user's
    // own session, to be started again at their next login.
    environment_.remove("SESSION_MANAGER");
    // A Quillet left running would keep its key grabs and its tray icon, and
    // every later test on the display would fail against it.
    for (QProcess* process : {&trayHost_, &compositor_, &quillet_}) testing::endWithThisProcess(*process);
    testing::endWithThisProcess(accessibilityBus_, SIGTERM);
}

// The program stops first and the session bus goes last, after the processes that were given its
// address.
QuilletProcess::~QuilletProcess() {
    testing::stopProcess(quillet_);
    testing::stopProcess(trayHost_);
    testing::stopProcess(compositor_);
    testing::stopProcess(accessibilityBus_);
    sessionBus_.reset();
}

// Creates missing parent folders and replaces what the file held. A short write counts as a
// failure.
bool QuilletProcess::write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Points XDG_DATA_DIRS at an empty folder beside the data home, which hides the applications
// installed on the machine. It works through the environment, so it has to come before start().
bool QuilletProcess::readOnlyItsOwnEntries() {
    const QString noSystemEntries = dataHome() + "/../system-data";
    if (!QDir().mkpath(noSystemEntries)) return false;
    setEnvironment("XDG_DATA_DIRS", noSystemEntries);
    return true;
}

// QFile::copy does not overwrite, so an id given twice, or one already installed, makes this
// return false. Entries copied before the failure stay.
bool QuilletProcess::installOnlyEntries(const QStringList& ids) {
    const QString entries = qEnvironmentVariable("QUILLET_TEST_DATA") + "/desktop-entries/";
    if (!QDir().mkpath(dataHome() + "/applications")) return false;
    for (const QString& id : ids)
        if (!QFile::copy(entries + id + ".desktop", dataHome() + "/applications/" + id + ".desktop")) return false;
    return readOnlyItsOwnEntries();
}

PieConfiguration mainMenuOfHalves(Sector right, Sector left) {
    PieConfiguration config = PieConfiguration::defaultConfig();
    Orbik& main = config.menus.at(0);
    main.items.clear();
    // The order decides the sectors: right is added first and gets index 0, left gets index 1.
    for (Sector* half : {&right, &left}) {
        OrbikItem item;
        item.title = std::move(half->title);
        item.action = std::move(half->action);
        // Read before the item is added, so the count so far is the item's own index.
        item.sectorIndex = static_cast<std::int64_t>(main.items.size());
        main.items.push_back(std::move(item));
    }
    main.rotationDegrees = 0;
    return config;
}

// The same file that savedConfig() reads back.
bool QuilletProcess::writeConfig(const PieConfiguration& configuration) const {
    return write(dataHome() + "/Quillet/config.json",
                 QByteArray::fromStdString(json::write(configuration.toJson(), json::Style::Pretty)));
}

// Brings up a private session bus, then the launcher on it, then sets the switch. Has to run
// before start(), because the program learns the bus address from its environment.
bool QuilletProcess::startAccessibilityBus(AccessibilitySwitch position) {
    if (!QFile::exists(accessibilityBusLauncher)) return false;
    sessionBus_ = std::make_unique<testing::PrivateSessionBus>();
    if (sessionBus_->address().isEmpty()) return false;
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", sessionBus_->address());

    accessibilityBus_.setProcessEnvironment(environment_);
    accessibilityBus_.start(accessibilityBusLauncher, {"--launch-immediately"});
    // The launcher being started does not mean it is on the bus yet, so its service is asked until
    // it replies.
    const bool answers = testing::eventually(
        [&] { return !run("dbus-send", accessibilityBusCall("org.a11y.Bus.GetAddress"), environment_).isEmpty(); });
    if (!answers) return false;
    // Comparing with false also fails when the switch cannot be read, since an empty optional does
    // not equal false.
    if (position == AccessibilitySwitch::off) return accessibilitySwitch() == false;
    // Set returns no value, but dbus-send still prints the header of the reply. An error goes to
    // standard error, which run() leaves out, so empty output means the switch was not set.
    return !run("dbus-send",
                accessibilityBusCall("org.freedesktop.DBus.Properties.Set") +
                    QStringList{"string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"},
                environment_)
                .isEmpty();
}

// Has three answers: on, off, and nullopt when the reply ends in neither, as when no service
// answers. run() has trimmed the line end, so the value is the last text.
std::optional<bool> QuilletProcess::accessibilitySwitch() const {
    const QString reply = run("dbus-send",
                              accessibilityBusCall("org.freedesktop.DBus.Properties.Get") +
                                  QStringList{"string:org.a11y.Status", "string:IsEnabled"},
                              environment_);
    if (reply.endsWith("boolean true")) return true;
    if (reply.endsWith("boolean false")) return false;
    return std::nullopt;
}

// Affects launches made after the call; a running program keeps the address it was given.
void QuilletProcess::leaveOutSessionBus() {
    // An address where nothing listens: no address at all would let D-Bus
    // start a bus.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home_.filePath("no-session-bus"));
}

// Docks trayer over the rectangle that trayPanel() computes, so tests can rely on where it is. The
// caller's options are added after these.
bool QuilletProcess::startTrayHost(const QStringList& look) {
    const QRect panel = trayPanel();
    // A strut keeps the pie, which covers the available area, off the panel.
    return startTray("trayer", QStringList{"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width",
                                           QString::number(panel.width()), "--height",
                                           QString::number(panel.height()), "--SetDockType", "true",
                                           "--SetPartialStrut", "true"} +
                                   look);
}

bool QuilletProcess::startTrayPanel(TrayPanel panel) {
    switch (panel) {
    case TrayPanel::dockedTrayer: return startTrayHost();
    case TrayPanel::trayer: return startTray("trayer", {});
    case TrayPanel::tint2: {
        const QString config = home_.filePath("tint2rc");
        // tint2 gets its configuration by path, so the file has to be written before it starts.
        return write(config, tint2TrayOnly) && startTray("tint2", {"-c", config});
    }
    }
    return false;
}

bool QuilletProcess::startTray(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return false;
    // Whatever the panel keeps of its own goes into the test's home; it
    // shares no bus with the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home_.path());
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(folder, environment_.value(folder));
    trayHost_.setProcessEnvironment(environment);
    trayHost_.start(program, arguments);
    // A started process is not yet a tray. Owning the selection is the sign that it accepts icons,
    // so that is awaited as well.
    if (!trayHost_.waitForStarted(otherProcessGuardMs)) return false;
    return screenSelectionIsOwned("_NET_SYSTEM_TRAY_S");
}

// Waits for the selection to become free, so that a test can then rely on no tray being there or
// start another.
bool QuilletProcess::stopTrayHost() {
    testing::stopProcess(trayHost_);
    return screenSelectionIsOwned("_NET_SYSTEM_TRAY_S", false);
}

QRect QuilletProcess::trayPanel() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is the last column inside, hence the 1 added: on a screen 1920 wide starting
    // at 0, it is 1919 and the panel begins at 1800.
    return {screen.right() + 1 - 120, screen.top(), 120, 28};
}

QString QuilletProcess::trayIconWindow() {
    // The icon is the program's small window in the panel.
    QString icon;
    // The result of the wait is not needed, because an icon that never appears leaves the string
    // empty, and callers check for that.
    testing::eventually([&] {
        for (const QString& window : visibleQuilletWindows()) {
            const QRect geometry = windowGeometry(window);
            // A size of at most 64 each way tells the icon from the program's ordinary windows.
            if (geometry.width() <= 64 && geometry.height() <= 64) icon = window;
        }
        return !icon.isEmpty();
    });
    return icon;
}

bool QuilletProcess::startCompositor() {
    if (QStandardPaths::findExecutable("xcompmgr").isEmpty()) return false;
    compositor_.start("xcompmgr", {});
    if (!compositor_.waitForStarted(otherProcessGuardMs)) return false;
    return screenSelectionIsOwned("_NET_WM_CM_S");
}

// Returns the lines that contain the text, in the order logged. launch() directs standard error to
// this file only when keepsLog_ is set; a file that cannot be opened gives an empty list.
QStringList QuilletProcess::logLines(const QString& text) const {
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    lines.removeIf([&](const QString& line) { return !line.contains(text); });
    return lines;
}

// Gives an empty object when the file is missing or does not parse, as may happen while it is
// being written. Use savedConfigOnce() to wait for a change.
QJsonObject QuilletProcess::savedConfig() const {
    QFile file(dataHome() + "/Quillet/config.json");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject QuilletProcess::savedConfigOnce(const std::function<bool(const QJsonObject&)>& condition,
                                            const char* what) const {
    QJsonObject current;
    // The assignment inside the call keeps the object that was just tested, so the one returned is
    // the one that met the condition, and the failure message shows the last one read.
    const bool reached = testing::eventually([&] { return condition(current = savedConfig()); }, otherProcessGuardMs);
    EXPECT_TRUE(reached) << "config.json never showed " << what << ":\n" << QJsonDocument(current).toJson().toStdString();
    return current;
}

// Opens the settings file by its path in the test home, because a default QSettings would follow
// the test process's own environment.
bool QuilletProcess::markIntroductionSeen() const {
    QSettings defaults(environment_.value("XDG_CONFIG_HOME") + "/Quillet/Quillet.conf", QSettings::IniFormat);
    for (const char* key : {AppLaunchState::hasSeenPermissionIntroKey, AppLaunchState::hasAutoOpenedSettingsKey,
                            AppLaunchState::migrationDoneKey})
        defaults.setValue(QLatin1String(key), true);
    // Writes the values out now; before this, status() could not report a failed write.
    defaults.sync();
    return defaults.status() == QSettings::NoError;
}

// Found relative to the test binary: from build/tests it is build/quillet.
QString QuilletProcess::executable() { return QCoreApplication::applicationDirPath() + "/../quillet"; }

// Runs the program itself, or a given command whose first entry is the executable and the rest its
// arguments. Returns as soon as the process exists, before it has any window.
bool QuilletProcess::launch(const QStringList& command) {
    quillet_.setProcessEnvironment(environment_);
    // With a log, only standard output is forwarded, which leaves standard error free to go into
    // the file.
    quillet_.setProcessChannelMode(keepsLog_ ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    if (keepsLog_) quillet_.setStandardErrorFile(logPath());
    if (command.isEmpty()) quillet_.start(executable(), {});
    else quillet_.start(command.front(), command.mid(1));
    return quillet_.waitForStarted(otherProcessGuardMs);
}

bool QuilletProcess::start(const QStringList& command) {
    if (!launch(command)) return false;
    // A window that opens asks for the focus once the program reads that it
    // is mapped, which can be long after: it would take the focus from a
    // window the test puts in front meanwhile.
    return testing::eventually([&] { return !windowsOf(quillet_, {"--onlyvisible"}).isEmpty(); }) && hasCaughtUp();
}

// Two waits in a row: first for the window manager to name the window active, then for the program
// to have worked through the events this caused.
bool QuilletProcess::activate(const QString& window) const {
    return testing::eventually([&] {
               if (isActiveWindow(window)) return true;
               xdotool({"windowactivate", window});
               return false;
           }) &&
           hasCaughtUp();
}

// Sends a ping to each of the program's windows and waits for one reply. A client reads its events
// in order, so a reply shows that it has read what was queued before the ping.
bool QuilletProcess::hasCaughtUp() const {
    // Shown or not (a window on another workspace is not); those the toolkit
    // keeps for itself answer nothing, so each is asked.
    // A window closed just before may leave none for a moment, until the
    // next one (the settings after the introduction) is made.
    std::set<::Window> asked;
    const bool hasWindows = testing::eventually([&] {
        // The set gathers ids over repeated polls without duplicates.
        for (const QString& window : windowsOf(quillet_)) asked.insert(window.toULong());
        return !asked.empty();
    });
    if (!hasWindows) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // The answer goes to the root window, for whoever watches its structure.
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    XEvent event{};
    for (::Window window : asked) {
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping);
        event.xclient.data.l[1] = CurrentTime;
        // The reply carries the same data back, so this field tells which window it came from.
        event.xclient.data.l[2] = long(window);
        // With an empty mask the event goes to the client that created the window, whatever events
        // that client selected.
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFlush(display);
    const bool answered = testing::eventually([&] {
        while (XPending(display) > 0) {
            XNextEvent(display, &event);
            // The root window also receives replies to other clients' pings, so the protocol and
            // the window id both have to match before one counts.
            if (event.type == ClientMessage && event.xclient.message_type == protocols &&
                Atom(event.xclient.data.l[0]) == ping && asked.contains(::Window(event.xclient.data.l[2])))
                return true;
        }
        return false;
    });
    XCloseDisplay(display);
    return answered;
}

// Starts a second instance in the same environment and succeeds only if it ends normally with code
// 0 within the guard time. Without a command it repeats the program of the last launch, so start()
// has to come first.
bool QuilletProcess::startAgain(const QStringList& command) const {
    QProcess again;
    again.setProcessEnvironment(environment_);
    // A second instance that failed to hand over would keep running.
    testing::endWithThisProcess(again);
    if (command.isEmpty()) again.start(quillet_.program(), {});
    else again.start(command.front(), command.mid(1));
    return again.waitForFinished(otherProcessGuardMs) && again.exitStatus() == QProcess::NormalExit &&
           again.exitCode() == 0;
}

// Leaves the keys down, whether or not the pie appears; the caller has to release them.
bool QuilletProcess::holdUntilPieShows(const QString& keys) const {
    // Counted before the keys go down, since the pie is recognised as one window more: with the
    // settings open, the count has to go from 1 to 2.
    const QStringList before = visibleQuilletWindows();
    xdotool({"keydown", keys});
    return testing::eventually([&] { return visibleQuilletWindows().size() > before.size(); });
}

// Moves along the horizontal only: a positive dx goes right, a negative one left.
bool QuilletProcess::chooseInPie(const QString& keys, int dx, const std::function<bool()>& chosen) const {
    return chooseInPie(keys, QPoint(dx, 0), chosen);
}

bool QuilletProcess::chooseInPie(const QString& keys, QPoint offset, const std::function<bool()>& chosen,
                                 const std::function<void()>& whileOpen) const {
    // "ctrl+alt+space" splits into the modifiers ctrl and alt and the key space.
    QStringList modifiers = keys.split('+');
    const QString key = modifiers.takeLast();
    // Brings the pointer to a known place before the pie opens, because the offset is applied
    // relative to where the pointer is.
    xdotool({"mousemove", QString::number(pieCentre().x()), QString::number(pieCentre().y())});
    const bool shown = holdUntilPieShows(keys);
    if (shown && whileOpen) whileOpen();
    if (shown) xdotool({"mousemove_relative", "--", QString::number(offset.x()), QString::number(offset.y())});
    // Released even if no pie appeared, so that no key stays down for the next step. The main key
    // goes first, the modifiers after it.
    xdotool({"keyup", key});
    xdotool(QStringList{"keyup"} + modifiers);
    // The chosen action runs in another process, so its effect is polled for, and only if the pie
    // was shown.
    return shown && testing::eventually(chosen);
}

// Makes the given terminal the one found as x-terminal-emulator, by a link in a private folder put
// in front of PATH. Has to precede start(). A second call returns false, because QFile::link does
// not replace an existing link.
bool QuilletProcess::useTerminal(const QString& program) {
    const QString installed = QStandardPaths::findExecutable(program);
    const QString folder = home_.filePath("bin");
    if (installed.isEmpty() || !QDir().mkpath(folder) || !QFile::link(installed, folder + "/x-terminal-emulator"))
        return false;
    environment_.insert("PATH", folder + ":" + environment_.value("PATH"));
    return true;
}

// The id becomes the file name. The text takes the command second and the window class third, so
// the arguments below are in a different order from the parameters.
bool QuilletProcess::writeDesktopEntry(const QString& id, const QString& name, const QString& windowClass,
                                       const QString& exec) const {
    return write(dataHome() + "/applications/" + id + ".desktop",
                 QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nStartupWMClass=%3\n")
                     .arg(name, exec, windowClass)
                     .toUtf8());
}

// True means that the entry was clicked, not that the program has acted on it; callers wait for
// the effect themselves.
bool QuilletProcess::chooseFromTrayMenu(TrayEntry entry) const {
    const QString icon = trayIconWindow();
    if (icon.isEmpty()) return false;
    // Already includes the icon and other open windows, so a window not in this list must be the
    // menu.
    const QStringList before = visibleQuilletWindows();
    const QPoint iconCentre = windowGeometry(icon).center();
    xdotool({"mousemove", QString::number(iconCentre.x()), QString::number(iconCentre.y())});
    // An open pie lets go of the pointer once it is over the panel.
    if (!testing::eventually(pointerIsFree)) return false;
    xdotool({"click", "1"});
    QString menu;
    const bool opened = testing::eventually([&] {
        for (const QString& window : visibleQuilletWindows())
            if (!before.contains(window)) menu = window;
        return !menu.isEmpty();
    });
    if (!opened) return false;
    // Settings is the first entry, Quit the last, a separator between them.
    const QRect area = windowGeometry(menu);
    // A fifth of the height from either end falls inside an entry, clear of the separator: for a
    // menu 100 high with its top at 30, that is 50 for Settings and 109 for Quit.
    const int y = entry == TrayEntry::settings ? area.top() + area.height() / 5 : area.bottom() - area.height() / 5;
    xdotool({"mousemove", QString::number(area.center().x()), QString::number(y)});
    xdotool({"click", "1"});
    return true;
}

// A missing or differently typed "menus" gives an empty array.
QJsonArray menusOf(const QJsonObject& config) { return config.value("menus").toArray(); }

// Works on its own copy, so the caller's object keeps the field. Lets two configurations compare
// equal when only this value differs.
QJsonObject withoutLastModified(QJsonObject object) {
    object.remove("lastModified");
    return object;
}

}  // namespace quillet::endtoend
