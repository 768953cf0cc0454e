#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include <QImage>
#include <QObject>

#include "platform/Workspace.h"
#include "platform/x11/DesktopDefaultApplications.h"
#include "platform/x11/DesktopEntryIndex.h"
#include "platform/x11/WindowApplications.h"

class QSocketNotifier;

namespace quillet {

class X11Connection;

// Applications are the processes behind the window manager's client list,
// named by the desktop entries their windows name, they were launched from,
// or whose window class they carry, else by their window class alone.
// Activations are changes of the active window's application.
class X11Workspace final : public QObject, public Workspace {
    Q_OBJECT
public:
    // `requests` serves queries; `events` is a second connection that only
    // listens to the root window, so no query can swallow its events.
    X11Workspace(std::shared_ptr<X11Connection> requests, std::shared_ptr<X11Connection> events,
                 QStringList applicationFolders);
    ~X11Workspace() override;

    std::vector<RunningApplication> runningApplications() const override;
    std::optional<RunningApplication> frontmostApplication() const override;
    std::optional<QString> ownAppId() const override;
    std::optional<QString> applicationPath(const QString& bundleIdentifier) const override;
    std::optional<QString> defaultApplication(ApplicationRole role) const override;
    std::vector<InstalledApplication> installedApplications() const override;
    std::optional<QImage> windowIcon(const QString& appId) const override;
    bool openApplication(const QString& path) override;
    bool openUrl(const QUrl& url) override;
    bool hasProgram(const QString& program) const override;
    bool runProgram(const QString& program, const QStringList& arguments) override;
    void unhide(std::int32_t processIdentifier) override;
    void hide(std::int32_t processIdentifier) override;
    void terminate(std::int32_t processIdentifier) override;
    void deliverPendingActivations() override;

    using Process = WindowApplications::ClientWindow;
    // The desktop entry of a process: the one its windows name, else the
    // one it was launched from, else the one its window class (or instance)
    // names, else the one whose program the class names.
    std::optional<DesktopEntryIndex::Found> entryOf(const Process& process) const;

private:
    // What the program needs of a managed window; none of it changes while
    // the window lives.
    struct WindowFacts {
        WindowApplications::ClientWindow client;
        // Its _NET_WM_ICON, read the first time it is asked for.
        std::optional<std::optional<QImage>> icon;
    };

    void readEvents();
    // Takes in what the root window announced so far: forgets the active
    // window when it changed, noting it for readEvents() to announce (on the
    // next turn of the event loop when taken in elsewhere, as the notifier
    // will not tell of it again), and notes each change of the client list.
    void takeEvents() const;
    // The same without the later announcement; true when an activation was
    // noted.
    bool takeNews() const;
    // Reads the client list on the listening connection, where each reading
    // is ordered among the changes announced. A window id that left the list
    // takes its facts with it; when more than one change came since the last
    // reading, an id may have left and come back between them (the server
    // hands a closed client's ids to the next one), and no facts are kept.
    std::vector<unsigned long> readClientList() const;
    std::vector<unsigned long> clientList() const;
    std::optional<unsigned long> activeWindow() const;
    // The process's windows that Hide and Quit ask, which leave out a
    // window that draws the desktop.
    std::vector<unsigned long> windowsToAsk(std::int32_t processIdentifier) const;
    // The processes behind the client list, in its order, with the class of
    // each one's first window; only `pid`'s when given.
    std::vector<Process> processes(std::optional<std::int32_t> pid = std::nullopt) const;
    RunningApplication application(const Process& process) const;

    std::shared_ptr<X11Connection> requests_;
    std::shared_ptr<X11Connection> events_;
    DesktopEntryIndex index_;
    // XDG_CURRENT_DESKTOP: which entries the desktop's menus list.
    QString currentDesktop_;
    DesktopDefaultApplications defaults_;
    QStringList folders_;
    QSocketNotifier* notifier_ = nullptr;
    // Asked at every opening of a pie: each fact is a round trip to the
    // server, read once per window and kept until the window leaves the list
    // (only while the second connection hears of that). Nothing is listened
    // to on the windows themselves: their structure events would wake the
    // program at every move of any window.
    mutable std::mutex factsMutex_;
    mutable std::map<unsigned long, std::optional<WindowFacts>> windowFacts_;
    // The application IDs that windows of the list gave and that were
    // refused, each told once while its window is listed.
    mutable std::set<std::pair<unsigned long, QString>> toldApplicationIds_;
    // The root window's lists, read once after each change it announces
    // rather than at every press; absent until read (and always without the
    // second connection).
    mutable std::optional<std::vector<unsigned long>> clientList_;
    // The serial of the request that read clientList_, and those of the
    // changes announced since.
    mutable unsigned long clientListSerial_ = 0;
    mutable std::vector<unsigned long> clientListChanges_;
    mutable std::optional<std::optional<unsigned long>> activeWindow_;
    mutable bool activeWindowChanged_ = false;
    // What each listed process is, worked out from files once: its entry
    // and name do not change while it runs. Forgotten with its last window.
    mutable std::map<std::int32_t, RunningApplication> applications_;
    mutable std::optional<std::optional<QString>> ownAppId_;
    std::optional<RunningApplication> lastActive_;
};

}  // namespace quillet
