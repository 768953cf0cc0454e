#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QImage>
#include <QString>

#include "platform/Workspace.h"

// How the windows of the client list become applications: by process, each
// named by its desktop entry, else by its windows' class.
namespace quillet::WindowApplications {

// What the program needs of a managed window (or of a process, from its
// first window).
struct ClientWindow {
    std::int32_t pid = 0;
    QString instanceName;
    QString className;
    // Of an ordinary type (not a panel, dock or desktop).
    bool regular = false;
    // The desktop-entry ID the window gives as its program's own (a GTK
    // application ID, a KDE desktop-file name), once found valid; empty
    // when it gives none.
    QString applicationId{};

    bool operator==(const ClientWindow&) const = default;
};

// The processes behind `windows`, in their order: each with the class of its
// first window, the application ID of the first that gives one, and regular
// when any of its windows is.
std::vector<ClientWindow> processes(const std::vector<ClientWindow>& windows);

// The desktop entry a process belongs to.
struct Entry {
    QString id;
    QString name;
};

// The process as an application: its entry's, else its window class's (the
// instance name where the class is empty), named by that class. Without an
// entry or a class it has no identifier and is offered nowhere. The window
// class's identifier stays with it beside its entry's.
RunningApplication application(const ClientWindow& process, const std::optional<Entry>& entry);

// The image to draw of a window's _NET_WM_ICON (width, height and that many
// ARGB pixels, for each size it offers): the smallest at least `side` wide,
// else the largest. None when it holds no whole image.
std::optional<QImage> icon(const std::vector<unsigned long>& netWmIcon, int side = 64);

}  // namespace quillet::WindowApplications
