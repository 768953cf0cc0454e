#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/Eventually.h"
#include "support/LogCapture.h"

#include "models/DesktopEntryId.h"
#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11KeyPoster.h"
#include "platform/x11/X11WindowStack.h"
#include "platform/x11/X11Workspace.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace quillet {
namespace {

using testing::eventually;

// A window of our own on a separate connection, as another application
// would make it.
class ProbeWindow {
public:
    ProbeWindow(const char* instance, const char* className, bool withPid, bool takesFocus = false) {
        display = XOpenDisplay(nullptr);
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 50, 50, 320, 240, 0, 0, 0xffffff);
        if (!takesFocus) {
            // A user time of 0 asks the window manager not to focus the new
            // window, so it takes no keys from tests running beside it.
            long never = 0;
            XChangeProperty(display, window, XInternAtom(display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                            PropModeReplace, reinterpret_cast<unsigned char*>(&never), 1);
        }
        XClassHint hint{const_cast<char*>(instance), const_cast<char*>(className)};
        XSetClassHint(display, window, &hint);
        if (withPid) {
            long pid = ::getpid();
            XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                            PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
        }
        XSelectInput(display, window, KeyPressMask | KeyReleaseMask);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~ProbeWindow() {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    // Key presses that reached the window so far: keycode and modifier state.
    std::vector<std::pair<unsigned, unsigned>> keyPresses() {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == KeyPress) presses.emplace_back(event.xkey.keycode, event.xkey.state);
        }
        return presses;
    }

    Display* display = nullptr;
    Window window = 0;
    std::vector<std::pair<unsigned, unsigned>> presses;
};

// Another client whose window ids the test chooses: it makes a new window
// with the id of one it destroyed, as a client does that is handed a closed
// one's ids, without waiting for the server to pick it.
class WindowIdReuser {
public:
    WindowIdReuser() : connection_(xcb_connect(nullptr, nullptr)), window(xcb_generate_id(connection_)) {}
    ~WindowIdReuser() { xcb_disconnect(connection_); }
    WindowIdReuser(const WindowIdReuser&) = delete;
    WindowIdReuser& operator=(const WindowIdReuser&) = delete;

    // Shows a window of the id `window` as a program of that class and
    // process would, without asking for the focus; or, not `shown`, makes it
    // only, where the window manager is to know nothing of it.
    void make(const char* instance, const char* className, std::int32_t pid, bool shown = true,
              const std::function<void()>& beforeShown = {}) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t white = screen->white_pixel;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 50, 50, 320, 240, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &white);
        const QByteArray names = QByteArray(instance) + '\0' + className + '\0';
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            std::uint32_t(names.size()), names.constData());
        const std::uint32_t process = std::uint32_t(pid), never = 0;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                            &process);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL,
                            32, 1, &never);
        if (beforeShown) beforeShown();
        if (shown) xcb_map_window(connection_, window);
        sync();
    }
    void destroy() {
        xcb_destroy_window(connection_, window);
        sync();
    }
    // Writes a text property, as a program does before its window shows.
    void setText(const char* property, const QByteArray& text) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom(property), atom("UTF8_STRING"), 8,
                            std::uint32_t(text.size()), text.constData());
    }

private:
    xcb_atom_t atom(const char* name) {
        const xcb_intern_atom_cookie_t asked = xcb_intern_atom(connection_, 0, std::uint16_t(strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, asked, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }
    void sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_;

public:
    const xcb_window_t window;
};

class X11DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/quillet";
        QDir().mkpath(folder);
        QFile file(folder + "/probe.desktop");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Probe\nExec=true\nStartupWMClass=QuilletProbe\n");
    }

    std::shared_ptr<X11Connection> x11 = X11Connection::open();
    std::shared_ptr<X11Connection> listening = X11Connection::open();
    X11Workspace workspace{x11, listening, DesktopEntryId::applicationFolders()};
    X11WindowStack windowStack{x11};
    X11KeyPoster keyPoster{x11};
    const std::int32_t ownPID = static_cast<std::int32_t>(::getpid());

    // The application the workspace lists for process `pid`, if any.
    std::optional<RunningApplication> listed(std::int32_t pid) {
        for (const auto& app : workspace.runningApplications())
            if (app.processIdentifier == pid) return app;
        return std::nullopt;
    }
};

TEST_F(X11DesktopTest, ListsAWindowsProcessUnderTheEntryItsClassNames) {
    ProbeWindow probe("probe", "QuilletProbe", true);
    ASSERT_TRUE(eventually([&] { return listed(ownPID).has_value(); }));
    const auto app = listed(ownPID);
    EXPECT_EQ(app->bundleIdentifier, QString("quillet-probe"));
    EXPECT_EQ(app->localizedName, QString("Probe"));
    EXPECT_TRUE(app->isRegular);
    EXPECT_EQ(workspace.applicationPath("quillet-probe"),
              QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/quillet/probe.desktop");
    EXPECT_EQ(workspace.applicationPath("../quillet/probe"), std::nullopt);
}

// The list is kept between presses: a window that goes must leave it, and
// one that comes must join it, without the event loop running in between.
TEST_F(X11DesktopTest, TheKeptListFollowsWindowsThatComeAndGo) {
    auto listsParent = [&] { return listed(static_cast<std::int32_t>(::getppid())).has_value(); };
    ASSERT_FALSE(listsParent());
    auto other = std::make_unique<ProbeWindow>("other", "QuilletOther", false);
    long parentPID = ::getppid();
    XChangeProperty(other->display, other->window, XInternAtom(other->display, "_NET_WM_PID", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<unsigned char*>(&parentPID), 1);
    XSync(other->display, False);
    // Asked without running the event loop, as a press handler does.
    EXPECT_TRUE(testing::eventuallyWithoutEvents(listsParent));
    other.reset();
    EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return !listsParent(); }));
}

// The server hands a closed client's ids to the next client, so a new window
// often has the id of one that just closed: whether the program rests
// meanwhile (and reads each change of the window list as it comes) or does
// not read a thing until it asks again.
TEST_F(X11DesktopTest, AWindowIdTheServerHandsOnIsKnownAsTheNewWindow) {
    struct Case {
        const char* what;
        bool restsMeanwhile;
    };
    const Case cases[] = {{"resting", true}, {"reading nothing", false}};
    const auto parentPID = static_cast<std::int32_t>(::getppid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowIdReuser client;
        client.make("probe", "QuilletProbe", ownPID);
        ASSERT_TRUE(eventually([&] { return listed(ownPID).has_value(); }));
        const auto managerLists = [&] {
            const auto clients = x11->cardinals(x11->root(), "_NET_CLIENT_LIST");
            return std::find(clients.begin(), clients.end(), client.window) != clients.end();
        };
        const auto wait = [&](const std::function<bool()>& condition) {
            return c.restsMeanwhile ? eventually(condition) : testing::eventuallyWithoutEvents(condition);
        };
        client.destroy();
        // The window manager may take the new window on before it lets go of
        // the closed one of the same id: listed until it has let go, the id
        // would say nothing of which one it lists.
        ASSERT_TRUE(wait([&] { return !managerLists(); }));
        // Another process's window of another class.
        client.make("other", "QuilletOther", parentPID);
        // Once the window manager lists it, the program asks again.
        ASSERT_TRUE(wait(managerLists));
        ASSERT_TRUE(listed(parentPID));
        EXPECT_EQ(listed(parentPID)->bundleIdentifier, QString("wmclass:QuilletOther"));
        EXPECT_FALSE(listed(ownPID));
    }
}

// Any window's move would wake the program if it listened to the windows
// it lists: it learns of them from the root window alone.
TEST_F(X11DesktopTest, NothingIsListenedToOnTheWindowsListed) {
    ProbeWindow probe("probe", "QuilletProbe", true);
    ASSERT_TRUE(eventually([&] { return listed(ownPID).has_value(); }));
    XWindowAttributes attributes{};
    {
        std::lock_guard lock(listening->mutex());
        ASSERT_TRUE(XGetWindowAttributes(listening->display(), probe.window, &attributes));
    }
    EXPECT_EQ(attributes.your_event_mask, NoEventMask);
}

// A program that no desktop entry names is known by its window class and
// drawn with the icon its window carries.
TEST_F(X11DesktopTest, AProgramWithoutAnEntryIsKnownByItsWindowClassWithItsWindowsIcon) {
    ProbeWindow probe("nameless", "QuilletNoEntry", true);
    std::vector<long> icon{16, 16};
    icon.insert(icon.end(), 16 * 16, 0xff00ff00);
    icon.insert(icon.end(), {64, 64});
    icon.insert(icon.end(), 64 * 64, 0xffff0000);
    XChangeProperty(probe.display, probe.window, XInternAtom(probe.display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    XSync(probe.display, False);
    ASSERT_TRUE(eventually([&] { return listed(ownPID).has_value(); }));
    EXPECT_EQ(listed(ownPID)->bundleIdentifier, QString("wmclass:QuilletNoEntry"));
    EXPECT_EQ(listed(ownPID)->localizedName, QString("QuilletNoEntry"));
    const auto image = workspace.windowIcon("wmclass:QuilletNoEntry");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(64, 64));
    EXPECT_EQ(image->pixel(10, 10), 0xffff0000);
    EXPECT_FALSE(workspace.windowIcon("wmclass:QuilletNobody"));
    EXPECT_FALSE(workspace.windowIcon("quillet-probe"));
}

// A program is known by the entry its windows name (GTK's application ID,
// KDE's desktop-file name), even where its class names another, else by its
// launch or its class, else by the
// entry that starts the program its class names. What a window names is
// taken only as an entry's ID. Each window is another process's, made up,
// so that none is known from another's.
TEST_F(X11DesktopTest, AProgramIsKnownByTheEntryItsWindowsName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/quillet";
    for (const auto& [file, keys] : {std::pair{"editor.desktop", "Name=Editor\nExec=true\n"},
                                     std::pair{"viewer.desktop", "Name=Viewer\nExec=quillet-viewer-program %F\n"}}) {
        QFile entry(folder + "/" + file);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QByteArray("[Desktop Entry]\nType=Application\n") + keys);
    }
    struct Case {
        const char* what;
        const char* instance;
        const char* className;
        QByteArray gtkApplicationId;
        QByteArray kdeDesktopFile;
        QString id;
    };
    const Case cases[] = {
        {"a GTK application ID", "editor-bin", "EditorWindow", "quillet-editor", {}, "quillet-editor"},
        {"a KDE desktop-file name", "editor-bin", "EditorWindow", {}, "quillet-editor.desktop", "quillet-editor"},
        {"an ID no entry has, then the class", "probe", "QuilletProbe", "org.example.Missing", {}, "quillet-probe"},
        {"a GTK application ID over a class another entry names", "probe", "QuilletProbe", "quillet-editor", {},
         "quillet-editor"},
        {"a KDE desktop-file name over a class another entry names", "probe", "QuilletProbe", {},
         "quillet-editor.desktop", "quillet-editor"},
        {"an ID that is no ID", "editor-bin", "EditorWindow", "../quillet/editor", {}, "wmclass:EditorWindow"},
        {"the program of its instance", "quillet-viewer-program", "ViewerWindow", {}, {}, "quillet-viewer"},
    };
    testing::LogCapture log;
    std::vector<std::unique_ptr<WindowIdReuser>> clients;
    // Far above the numbers of processes that run.
    std::int32_t pid = 4'000'000;
    for (const Case& c : cases) {
        auto& client = *clients.emplace_back(std::make_unique<WindowIdReuser>());
        client.make(c.instance, c.className, ++pid, true, [&] {
            if (!c.gtkApplicationId.isEmpty()) client.setText("_GTK_APPLICATION_ID", c.gtkApplicationId);
            if (!c.kdeDesktopFile.isEmpty()) client.setText("_KDE_NET_WM_DESKTOP_FILE", c.kdeDesktopFile);
        });
    }
    ASSERT_TRUE(eventually([&] { return listed(pid).has_value(); }));
    pid = 4'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto app = listed(++pid);
        ASSERT_TRUE(app);
        EXPECT_EQ(app->bundleIdentifier, c.id);
        EXPECT_EQ(app->windowClassId, "wmclass:" + QString(c.className));
    }
    EXPECT_EQ(log.takeLinesWith({"../quillet/editor"}).size(), 1u);
}

// Other windows that come and go together (several changes of the window
// list between two readings) have every window read again: a window's
// refused application ID is still told once, and told again only for a new
// window, though it has the old one's number.
TEST_F(X11DesktopTest, ARefusedApplicationIdIsToldOncePerWindow) {
    const QByteArray refused = "../quillet/refused-id";
    const QString told = QString::fromUtf8(refused);
    const std::int32_t pid = 4'100'000;
    testing::LogCapture log;
    WindowIdReuser client;
    const auto make = [&] {
        client.make("editor-bin", "EditorWindow", pid, true,
                    [&] { client.setText("_GTK_APPLICATION_ID", refused); });
    };
    make();
    ASSERT_TRUE(eventually([&] { return listed(pid).has_value(); }));
    const auto managerLists = [&](unsigned long window) {
        const auto clients = x11->cardinals(x11->root(), "_NET_CLIENT_LIST");
        return std::find(clients.begin(), clients.end(), window) != clients.end();
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Read nothing until the window manager has listed them all.
        std::vector<std::unique_ptr<ProbeWindow>> others;
        for (const char* name : {"first", "second", "third"})
            others.push_back(std::make_unique<ProbeWindow>(name, "QuilletOther", false));
        ASSERT_TRUE(testing::eventuallyWithoutEvents([&] {
            return std::all_of(others.begin(), others.end(), [&](const auto& other) { return managerLists(other->window); });
        }));
        ASSERT_TRUE(listed(pid));
        const std::vector<unsigned long> closed{others[0]->window, others[1]->window};
        others.erase(others.begin(), others.begin() + 2);
        ASSERT_TRUE(testing::eventuallyWithoutEvents(
            [&] { return std::none_of(closed.begin(), closed.end(), managerLists); }));
        ASSERT_TRUE(listed(pid));
    }
    EXPECT_EQ(log.takeLinesWith({told}).size(), 1u);

    // A new window of the same number and ID.
    client.destroy();
    ASSERT_TRUE(eventually([&] { return !managerLists(client.window) && !listed(pid); }));
    make();
    ASSERT_TRUE(eventually([&] { return listed(pid).has_value(); }));
    EXPECT_EQ(log.takeLinesWith({told}).size(), 1u);
}

TEST_F(X11DesktopTest, LaunchingAnEntryRunsItsCommand) {
    QTemporaryDir scratch;
    const QString marker = scratch.path() + "/launched";
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/quillet";
    QFile entry(folder + "/launch-probe.desktop");
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(("[Desktop Entry]\nType=Application\nName=Launch probe\nExec=touch " + marker + " %U\n").toUtf8());
    entry.close();

    const auto path = workspace.applicationPath("quillet-launch-probe");
    ASSERT_TRUE(path);
    ASSERT_TRUE(workspace.openApplication(*path));
    EXPECT_TRUE(eventually([&] { return QFile::exists(marker); }));
}

TEST_F(X11DesktopTest, TheLaunchEnvironmentNamesTheEntryOnlyForTheProcessItWasMadeFor) {
    const QString probeEntry =
        QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/quillet/probe.desktop";
    qputenv("GIO_LAUNCHED_DESKTOP_FILE", probeEntry.toUtf8());
    qputenv("GIO_LAUNCHED_DESKTOP_FILE_PID", QByteArray::number(ownPID));
    EXPECT_EQ(workspace.entryOf({ownPID, "unknown", "Unknown"})->id, "quillet-probe");
    // Inherited from a parent that a launcher started: not ours.
    qputenv("GIO_LAUNCHED_DESKTOP_FILE_PID", QByteArray::number(ownPID + 1));
    EXPECT_FALSE(workspace.entryOf({ownPID, "unknown", "Unknown"}));
    qunsetenv("GIO_LAUNCHED_DESKTOP_FILE");
    qunsetenv("GIO_LAUNCHED_DESKTOP_FILE_PID");
}

TEST_F(X11DesktopTest, AWindowWithoutItsPidIsTracedToItsProcessByTheServer) {
    ProbeWindow probe("nopid", "NoPid", false);
    ASSERT_TRUE(eventually([&] {
        for (const auto& w : windowStack.windows())
            if (w.number == probe.window) return true;
        return false;
    }));
    for (const auto& w : windowStack.windows()) {
        if (w.number != probe.window) continue;
        EXPECT_EQ(w.ownerPID, ownPID);
        EXPECT_EQ(w.layer, 0);
        EXPECT_TRUE(w.isStandard);
        EXPECT_FALSE(w.isMinimized);
        EXPECT_EQ(w.bounds.size(), QSizeF(320, 240));
    }
}

TEST_F(X11DesktopTest, ActivatesAWindowAnnouncesItAndTypesIntoIt) {
    ASSERT_TRUE(windowStack.canActivateWindows());
    ASSERT_TRUE(keyPoster.isTrusted());
    std::vector<RunningApplication> announced;
    workspace.addActivationObserver([&](const RunningApplication& app) { announced.push_back(app); });

    ProbeWindow probe("probe", "QuilletProbe", true, true);
    auto isActive = [&] {
        return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == std::optional<unsigned long>(probe.window);
    };
    ASSERT_TRUE(eventually([&] { return windowStack.activate(probe.window) == 0 && isActive(); }));
    ASSERT_TRUE(eventually([&] { return !announced.empty(); }));
    EXPECT_EQ(announced.back().processIdentifier, ownPID);
    EXPECT_EQ(announced.back().bundleIdentifier, QString("quillet-probe"));
    ASSERT_TRUE(workspace.frontmostApplication());
    EXPECT_EQ(workspace.frontmostApplication()->processIdentifier, ownPID);

    // "A" with shift: the key arrives with the shift modifier held. Tests
    // beside this one may take the focus away, so it is typed again, as the
    // program itself does, only while the window is active.
    const unsigned keycodeA = static_cast<unsigned>(*VirtualKeyCodes::toXKeycode(0));
    ASSERT_TRUE(eventually([&] {
        if (!isActive()) {
            windowStack.activate(probe.window);
            return false;
        }
        EXPECT_TRUE(keyPoster.postKey(0, EventFlags::shift));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        XSync(probe.display, False);
        for (auto [keycode, state] : probe.keyPresses())
            if (keycode == keycodeA) return true;
        return false;
    }));
    for (auto [keycode, state] : probe.keyPresses())
        if (keycode == keycodeA) {
            EXPECT_TRUE(state & ShiftMask);
        }
    EXPECT_FALSE(keyPoster.postKey(-5, 0));
    EXPECT_EQ(windowStack.activate(0x7ffffff0), BadWindow);
}

// A switcher's trigger comes on another connection than the notice of the
// switch just before it; whoever asks for what was used before must not get
// the answer from before that switch. Another question (a pie listing the
// running applications) may take the notice in first: it is then delivered
// by the event loop, though the connection has nothing more to tell.
TEST_F(X11DesktopTest, AnActivationTheEventLoopHasNotReachedIsDeliveredOnRequest) {
    struct Case {
        const char* what;
        bool takenInByAnotherQuestion;
    };
    const Case cases[] = {{"asked for by the trigger", false}, {"taken in by another question", true}};
    std::vector<RunningApplication> announced;
    workspace.addActivationObserver([&](const RunningApplication& app) { announced.push_back(app); });
    auto isActive = [&](Window window) {
        return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == std::optional<unsigned long>(window);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither asks for the focus when it appears, so only the activations
        // below move it.
        ProbeWindow ours("probe", "QuilletProbe", true);
        ProbeWindow other("other", "QuilletOther", true);
        // Another process's window: the parent's, which makes no windows itself.
        long parentPID = ::getppid();
        XChangeProperty(other.display, other.window, XInternAtom(other.display, "_NET_WM_PID", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<unsigned char*>(&parentPID), 1);
        XSync(other.display, False);
        ASSERT_TRUE(eventually([&] { return listed(ownPID) && listed(parentPID); }));
        ASSERT_TRUE(eventually([&] { return windowStack.activate(ours.window) == 0 && isActive(ours.window); }));
        ASSERT_TRUE(eventually([&] { return !announced.empty() && announced.back().processIdentifier == ownPID; }));

        // Waits without running the event loop, so the notice stays unread.
        ASSERT_EQ(windowStack.activate(other.window), 0);
        ASSERT_TRUE(testing::eventuallyWithoutEvents([&] { return isActive(other.window); }));
        ASSERT_EQ(announced.back().processIdentifier, ownPID);

        if (c.takenInByAnotherQuestion) {
            workspace.runningApplications();
            EXPECT_TRUE(eventually([&] { return announced.back().processIdentifier == std::int32_t(parentPID); }));
        } else {
            workspace.deliverPendingActivations();
            EXPECT_EQ(announced.back().processIdentifier, static_cast<std::int32_t>(parentPID));
        }
    }
}

// A second xterm coming forward after the first is no change of application:
// the switcher's memory of the application used before must outlive it.
TEST_F(X11DesktopTest, AnotherProcessOfTheApplicationInFrontComingForwardIsNoActivation) {
    auto ownedBy = [](ProbeWindow& probe, long pid) {
        XChangeProperty(probe.display, probe.window, XInternAtom(probe.display, "_NET_WM_PID", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
        XSync(probe.display, False);
    };
    ProbeWindow ours("probe", "QuilletProbe", true);
    // The parent makes no windows itself: this one stands for another
    // process of the same entry.
    const auto parentPID = static_cast<std::int32_t>(::getppid());
    ProbeWindow sibling("probe", "QuilletProbe", true);
    ownedBy(sibling, parentPID);
    // Another application, of a process that does not exist.
    const std::int32_t strangerPID = 0x7ffffff0;
    ProbeWindow stranger("other", "QuilletOther", true);
    ownedBy(stranger, strangerPID);
    std::vector<RunningApplication> announced;
    workspace.addActivationObserver([&](const RunningApplication& app) { announced.push_back(app); });
    // Each switch is taken in before the next, so that none hides another.
    auto bringForward = [&](const ProbeWindow& probe, auto done) {
        const bool reached = eventually([&] {
            windowStack.activate(probe.window);
            workspace.deliverPendingActivations();
            return done();
        });
        workspace.deliverPendingActivations();
        return reached;
    };
    auto announcedLast = [&](std::int32_t pid) {
        return [&announced, pid] { return !announced.empty() && announced.back().processIdentifier == pid; };
    };

    ASSERT_TRUE(bringForward(ours, announcedLast(ownPID)));
    ASSERT_TRUE(bringForward(sibling, [&] {
        const auto front = workspace.frontmostApplication();
        return front && front->processIdentifier == parentPID;
    }));
    ASSERT_TRUE(bringForward(stranger, announcedLast(strangerPID)));
    EXPECT_TRUE(std::none_of(announced.begin(), announced.end(),
                             [&](const RunningApplication& app) { return app.processIdentifier == parentPID; }));
}

TEST_F(X11DesktopTest, AKeystrokeCarriesOnlyItsOwnModifiersWhileTheUserHoldsControl) {
    ProbeWindow probe("probe", "QuilletProbe", true, true);
    auto isActive = [&] {
        return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == std::optional<unsigned long>(probe.window);
    };
    ASSERT_TRUE(eventually([&] { return windowStack.activate(probe.window) == 0 && isActive(); }));
    // Control still held from the trigger: it joins neither Shift-A nor
    // leaves Control-A, and it is still held afterwards.
    const KeyCode control = XKeysymToKeycode(probe.display, XK_Control_L);
    auto controlDown = [&] {
        char keys[32];
        XQueryKeymap(probe.display, keys);
        return (keys[control / 8] & (1 << (control % 8))) != 0;
    };
    const unsigned keycodeA = static_cast<unsigned>(*VirtualKeyCodes::toXKeycode(0));
    struct Case {
        std::uint64_t flags;
        unsigned state;
    };
    for (const Case c : {Case{EventFlags::shift, ShiftMask}, Case{EventFlags::control, ControlMask}}) {
        probe.presses.clear();
        bool stillHeld = true;
        ASSERT_TRUE(eventually([&] {
            if (!isActive()) {
                windowStack.activate(probe.window);
                return false;
            }
            XTestFakeKeyEvent(probe.display, control, True, CurrentTime);
            XSync(probe.display, False);
            EXPECT_TRUE(keyPoster.postKey(0, c.flags));
            XSync(x11->display(), False);
            stillHeld = stillHeld && controlDown();
            XTestFakeKeyEvent(probe.display, control, False, CurrentTime);
            XSync(probe.display, False);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            for (auto [keycode, state] : probe.keyPresses())
                if (keycode == keycodeA) return true;
            return false;
        })) << c.flags;
        EXPECT_TRUE(stillHeld) << c.flags;
        for (auto [keycode, state] : probe.keyPresses())
            if (keycode == keycodeA) {
                EXPECT_EQ(state & (ShiftMask | ControlMask), c.state) << c.flags;
            }
    }
}

// The trigger's key still down keeps its passive grab active: a key posted
// then would go to this program's own grab, not to the window in front.
TEST_F(X11DesktopTest, AKeystrokeReachesTheWindowInFrontWhileATriggersKeyIsStillDown) {
    ProbeWindow probe("probe", "QuilletProbe", true, true);
    auto isActive = [&] {
        return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == std::optional<unsigned long>(probe.window);
    };
    ASSERT_TRUE(eventually([&] { return windowStack.activate(probe.window) == 0 && isActive(); }));
    Display* qtDisplay = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    const KeyCode trigger = XKeysymToKeycode(qtDisplay, XK_F9);
    XGrabKey(qtDisplay, trigger, AnyModifier, DefaultRootWindow(qtDisplay), False, GrabModeAsync, GrabModeAsync);
    XSync(qtDisplay, False);
    XTestFakeKeyEvent(probe.display, trigger, True, CurrentTime);
    XSync(probe.display, False);

    // Typed again, as the program itself does, only while the window is
    // active: tests beside this one may take the focus away. The trigger's
    // key stays down throughout.
    const unsigned keycodeA = static_cast<unsigned>(*VirtualKeyCodes::toXKeycode(0));
    const bool arrived = eventually([&] {
        if (!isActive()) {
            windowStack.activate(probe.window);
            return false;
        }
        EXPECT_TRUE(keyPoster.postKey(0, 0));
        XSync(x11->display(), False);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        XSync(probe.display, False);
        for (auto [keycode, state] : probe.keyPresses())
            if (keycode == keycodeA) return true;
        return false;
    });
    XTestFakeKeyEvent(probe.display, trigger, False, CurrentTime);
    XSync(probe.display, False);
    XUngrabKey(qtDisplay, trigger, AnyModifier, DefaultRootWindow(qtDisplay));
    XSync(qtDisplay, False);
    EXPECT_TRUE(arrived);
}

// A key posted goes to the window the server gives the keyboard to, which
// is asked at each keystroke: a window of the program itself is told apart.
TEST_F(X11DesktopTest, AWindowOfTheProgramsOwnWithTheFocusIsToldApart) {
    QWidget own;
    own.resize(200, 80);
    // Shown with the focus, it would ask for it again once the toolkit reads
    // that it is mapped, taking it back from the probe.
    own.setAttribute(Qt::WA_ShowWithoutActivating);
    own.show();
    ProbeWindow probe("probe", "QuilletProbe", true, true);
    struct Case {
        const char* what;
        unsigned long window;
        bool isOwn;
    };
    const Case cases[] = {{"the program's", own.winId(), true}, {"another program's", probe.window, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(eventually([&] {
            Window focus = 0;
            int revertTo = 0;
            XGetInputFocus(probe.display, &focus, &revertTo);
            if (focus == c.window) return true;
            windowStack.activate(c.window);
            return false;
        }));
        EXPECT_EQ(keyPoster.ownWindowHasFocus(), c.isOwn);
    }
}

TEST_F(X11DesktopTest, AWindowOnAnotherWorkspaceIsReachedBySwitchingToIt) {
    ProbeWindow probe("probe", "QuilletProbe", true);
    ASSERT_TRUE(eventually([&] { return x11->cardinal(probe.window, "_NET_WM_DESKTOP").has_value(); }));
    const auto home = windowStack.currentDesktop();
    ASSERT_TRUE(home);
    ASSERT_TRUE(x11->cardinal(x11->root(), "_NET_NUMBER_OF_DESKTOPS").value_or(1) > 1);
    const int other = *home == 0 ? 1 : 0;
    windowStack.switchToDesktop(other);
    ASSERT_TRUE(eventually([&] { return windowStack.currentDesktop() == other; }));
    EXPECT_FALSE(windowStack.raise(probe.window));
    windowStack.switchToDesktop(*home);
    ASSERT_TRUE(eventually([&] { return windowStack.currentDesktop() == home; }));
    EXPECT_TRUE(windowStack.raise(probe.window));
}

// Quitting an application asks each of its windows to close through the
// window manager, as its own close button would; the desktop a program draws
// is never asked.
TEST_F(X11DesktopTest, HidingAndQuittingAskEveryWindowButADesktop) {
    struct Case {
        const char* name;
        // What the window manager is sent for each window asked.
        const char* request;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"hide", "WM_CHANGE_STATE", [&] { workspace.hide(ownPID); }},
        {"quit", "_NET_CLOSE_WINDOW", [&] { workspace.terminate(ownPID); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeWindow drawnDesktop("probe", "QuilletProbe", true);
        ProbeWindow folder("probe", "QuilletProbe", true);
        for (ProbeWindow* probe : {&drawnDesktop, &folder}) {
            // Asked, not cut off: without the protocol a window manager ends
            // the probe's connection.
            Atom deleteWindow = XInternAtom(probe->display, "WM_DELETE_WINDOW", False);
            XSetWMProtocols(probe->display, probe->window, &deleteWindow, 1);
        }
        Atom desktopType = XInternAtom(drawnDesktop.display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
        XChangeProperty(drawnDesktop.display, drawnDesktop.window,
                        XInternAtom(drawnDesktop.display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&desktopType), 1);
        for (ProbeWindow* probe : {&drawnDesktop, &folder}) XSync(probe->display, False);
        ASSERT_TRUE(eventually([&] {
            const auto clients = x11->cardinals(x11->root(), "_NET_CLIENT_LIST");
            return std::count(clients.begin(), clients.end(), drawnDesktop.window) == 1 &&
                   std::count(clients.begin(), clients.end(), folder.window) == 1;
        }));

        // Hears the requests the window manager is sent.
        Display* listener = XOpenDisplay(nullptr);
        ASSERT_NE(listener, nullptr);
        XSelectInput(listener, DefaultRootWindow(listener), SubstructureNotifyMask);
        XSync(listener, False);
        c.act();
        {
            std::lock_guard lock(x11->mutex());
            XSync(x11->display(), False);
        }
        XSync(listener, False);
        const Atom request = XInternAtom(listener, c.request, False);
        std::vector<Window> asked;
        while (XPending(listener) > 0) {
            XEvent event;
            XNextEvent(listener, &event);
            if (event.type == ClientMessage && event.xclient.message_type == request)
                asked.push_back(event.xclient.window);
        }
        XCloseDisplay(listener);
        EXPECT_EQ(asked, std::vector<Window>{folder.window});
    }
}

// The window manager renews its client list a moment after a window goes, so
// the first reading of a window may come when it is gone and the list still
// names it; the next window to take its id is known all the same. The test
// keeps the list itself here, of windows that the window manager never sees,
// as they are never mapped.
TEST_F(X11DesktopTest, AWindowFirstReadOnceGoneHidesNotTheNextToTakeItsId) {
    struct KeptClientList {
        explicit KeptClientList(const X11Connection& x11)
            : display(XOpenDisplay(nullptr)), atom(XInternAtom(display, "_NET_CLIENT_LIST", False)) {
            for (unsigned long client : x11.cardinals(x11.root(), "_NET_CLIENT_LIST")) managed.push_back(long(client));
        }
        ~KeptClientList() {
            set({});
            XCloseDisplay(display);
        }
        // The window manager's clients and `more`.
        void set(const std::vector<Window>& more) {
            std::vector<long> clients = managed;
            for (Window window : more) clients.push_back(long(window));
            XChangeProperty(display, DefaultRootWindow(display), atom, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(clients.data()), int(clients.size()));
            XSync(display, False);
        }
        Display* display;
        Atom atom;
        std::vector<long> managed;
    };
    KeptClientList list(*x11);
    WindowIdReuser client;
    client.make("probe", "QuilletProbe", ownPID, false);
    list.set({client.window});
    client.destroy();
    // The first reading: of what the list names, only the id is left.
    workspace.runningApplications();

    list.set({});
    const auto parentPID = static_cast<std::int32_t>(::getppid());
    client.make("other", "QuilletOther", parentPID, false);
    list.set({client.window});
    ASSERT_TRUE(eventually([&] { return listed(parentPID).has_value(); }));
    EXPECT_EQ(listed(parentPID)->bundleIdentifier, QString("wmclass:QuilletOther"));
    client.destroy();
}

}  // namespace
}  // namespace quillet
