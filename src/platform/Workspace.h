#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "models/ApplicationRole.h"

namespace quillet {

// A process with a managed window, as the workspace sees it at one moment.
struct RunningApplication {
    std::int32_t processIdentifier = 0;
    // The desktop-entry ID the windows, the launch environment or the window
    // class names; else the window class's identifier (WindowClassId); none
    // when the windows have no class either.
    std::optional<QString> bundleIdentifier;
    std::optional<QString> localizedName;
    // Has an ordinary window (not only panels, docks or the desktop).
    bool isRegular = true;
    bool isHidden = false;
    // The window class's identifier, also where an entry names the program:
    // what a command set, exclusion or item chosen while it was known by its
    // class alone was stored under.
    std::optional<QString> windowClassId{};

    bool operator==(const RunningApplication&) const = default;
};

// Processes of one identifier (three xterms) are one application; a process
// without an identifier is an application of its own.
inline bool isSameApplication(const RunningApplication& a, const RunningApplication& b) {
    if (a.bundleIdentifier && b.bundleIdentifier) return *a.bundleIdentifier == *b.bundleIdentifier;
    return a.processIdentifier == b.processIdentifier;
}

// Whether a stored ID names the application: its own ID or its window
// class's, letter case aside, as stored IDs are matched everywhere.
inline bool isKnownAs(const RunningApplication& application, const QString& appId) {
    const auto names = [&](const std::optional<QString>& id) {
        return id && id->compare(appId, Qt::CaseInsensitive) == 0;
    };
    return !appId.isEmpty() && (names(application.bundleIdentifier) || names(application.windowClassId));
}

// An installed application a user may choose: its desktop-entry ID and the
// name the desktop's menus show for it.
struct InstalledApplication {
    QString bundleIdentifier;
    QString localizedName;

    bool operator==(const InstalledApplication&) const = default;
};

// Running and front applications, launching, opening URLs and activation
// notices. Called on the main thread.
class Workspace {
public:
    using ActivationObserver = std::function<void(const RunningApplication&)>;

    virtual ~Workspace() = default;

    // In a stable order: the order in which the applications appeared.
    virtual std::vector<RunningApplication> runningApplications() const = 0;
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    // The ID this program itself is known by, when it has one.
    virtual std::optional<QString> ownAppId() const = 0;

    // The desktop-entry file of an installed application, or none.
    virtual std::optional<QString> applicationPath(const QString& bundleIdentifier) const = 0;
    // The ID of the installed application the desktop uses for `role` (its
    // default web browser, its terminal …), or none.
    virtual std::optional<QString> defaultApplication(ApplicationRole role) const = 0;
    // The applications the desktop's menus offer, sorted by name; entries
    // marked Hidden or NoDisplay, meant for other desktops (OnlyShowIn,
    // NotShowIn) or whose TryExec program is missing are left out.
    virtual std::vector<InstalledApplication> installedApplications() const = 0;
    // The icon the windows of a running program without a desktop entry show
    // (its identifier is a window class's); none when none of them has one.
    virtual std::optional<QImage> windowIcon(const QString& appId) const = 0;
    // Starts the application of the desktop entry at `path`; false when it
    // cannot be started.
    virtual bool openApplication(const QString& path) = 0;
    virtual bool openUrl(const QUrl& url) = 0;
    // Whether `program` is on the search path.
    virtual bool hasProgram(const QString& program) const = 0;
    // Starts `program` from the search path with `arguments`, never through a
    // shell; false when there is no such program.
    virtual bool runProgram(const QString& program, const QStringList& arguments) = 0;
    virtual void unhide(std::int32_t processIdentifier) = 0;
    // Minimises every window of the application.
    virtual void hide(std::int32_t processIdentifier) = 0;
    // Asks every window of the application to close, as its own close button
    // would: the application may still ask to save.
    virtual void terminate(std::int32_t processIdentifier) = 0;

    // Observers hear of every change of the front application, on the main
    // thread, for as long as they are registered.
    int addActivationObserver(ActivationObserver observer) {
        observers_.emplace(++lastObserverToken_, std::move(observer));
        return lastObserverToken_;
    }
    void removeActivationObserver(int token) { observers_.erase(token); }
    // Tells the observers at once of activations the window system has
    // already announced but the event loop has not yet reached, so a trigger
    // pressed right after a switch sees it.
    virtual void deliverPendingActivations() {}

protected:
    void notifyActivated(const RunningApplication& application) {
        // An observer may register or remove others while being told.
        const auto observers = observers_;
        for (const auto& [token, observer] : observers) observer(application);
    }

private:
    std::map<int, ActivationObserver> observers_;
    int lastObserverToken_ = 0;
};

}  // namespace quillet
