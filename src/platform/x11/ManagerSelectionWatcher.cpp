#include "platform/x11/ManagerSelectionWatcher.h"

#include <utility>

#include <QSocketNotifier>

#include "platform/x11/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace quillet {

namespace {

// Whether `event` tells that `client` moved into another window or out,
// was mapped or unmapped, or ended.
bool isAboutClient(const XEvent& event, Window client) {
    switch (event.type) {
    case ReparentNotify: return event.xreparent.window == client;
    case MapNotify: return event.xmap.window == client;
    case UnmapNotify: return event.xunmap.window == client;
    case DestroyNotify: return event.xdestroywindow.window == client;
    default: return false;
    }
}

}  // namespace

QByteArray ManagerSelectionWatcher::Property::bytes() const {
    QByteArray bytes;
    if (format != 8) return bytes;
    bytes.reserve(qsizetype(items.size()));
    for (const unsigned long item : items) bytes.append(char(item));
    return bytes;
}

ManagerSelectionWatcher::ManagerSelectionWatcher(std::shared_ptr<X11Connection> connection,
                                                 const char* selectionPrefix, const char* property,
                                                 const char* type, std::function<void()> onChange)
    : connection_(std::move(connection)) {
    if (!connection_ || !connection_->display()) return;
    {
        std::lock_guard lock(connection_->mutex());
        Display* display = connection_->display();
        const QByteArray name = selectionPrefix + QByteArray::number(DefaultScreen(display));
        selection_ = connection_->atom(name.constData());
        if (property) {
            propertyAtom_ = connection_->atom(property);
            type_ = connection_->atom(type);
        }
        // A manager that starts announces itself to the root window.
        XSelectInput(display, connection_->root(), StructureNotifyMask);
        // Not every manager announces itself as the convention says (openbox
        // sends its announcement to SubstructureNotify, which would bring
        // every top-level window's moves): the server tells of every change
        // of owner itself.
        int eventBase = 0, errorBase = 0, major = 1, minor = 0;
        if (XFixesQueryExtension(display, &eventBase, &errorBase) && XFixesQueryVersion(display, &major, &minor) &&
            major >= 1) {
            selectionNotify_ = eventBase + XFixesSelectionNotify;
            XFixesSelectSelectionInput(display, connection_->root(), selection_,
                                       XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                                           XFixesSelectionClientCloseNotifyMask);
        }
    }
    findManager();
    readProperty();
    // What it holds now is there once the watcher is made; only changes are announced.
    onChange_ = std::move(onChange);
    notifier_ = new QSocketNotifier(ConnectionNumber(connection_->display()), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
    readQueuedEventsSoon();
}

ManagerSelectionWatcher::~ManagerSelectionWatcher() = default;

bool ManagerSelectionWatcher::findManager() {
    std::lock_guard lock(connection_->mutex());
    Display* display = connection_->display();
    const Window previous = manager_;
    Window owner = None;
    const int failed = connection_->trapped([&] {
        owner = XGetSelectionOwner(display, selection_);
        // Its property changing, and its end; asked again of the same id too,
        // which may be a new manager's window that took a gone one's id.
        const long propertyChanges = propertyAtom_ ? PropertyChangeMask : NoEventMask;
        if (owner) XSelectInput(display, owner, propertyChanges | StructureNotifyMask);
    });
    manager_ = failed ? None : owner;
    // A manager that was replaced may live on: its window's changes and moves
    // are no longer ours to hear. One already gone answers with an error.
    if (previous && previous != manager_)
        connection_->trapped([&] { XSelectInput(display, previous, NoEventMask); });
    return bool(previous) != bool(manager_);
}

bool ManagerSelectionWatcher::readProperty() {
    std::optional<Property> read;
    if (manager_ && propertyAtom_) {
        std::lock_guard lock(connection_->mutex());
        Display* display = connection_->display();
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        const int failed = connection_->trapped([&] {
            XGetWindowProperty(display, manager_, propertyAtom_, 0, 1 << 20, False, type_, &type, &format, &count,
                               &remaining, &data);
        });
        if (!failed && data && type == type_) {
            Property property{format, {}};
            property.items.reserve(count);
            for (unsigned long i = 0; i < count; ++i) {
                if (format == 8) property.items.push_back(reinterpret_cast<const unsigned char*>(data)[i]);
                else if (format == 16) property.items.push_back(reinterpret_cast<const unsigned short*>(data)[i]);
                else property.items.push_back(reinterpret_cast<const unsigned long*>(data)[i]);
            }
            read = std::move(property);
        }
        if (data) XFree(data);
    }
    if (read == property_) return false;
    property_ = std::move(read);
    return true;
}

void ManagerSelectionWatcher::followClient(unsigned long window) {
    if (!connection_ || !connection_->display()) return;
    {
        std::lock_guard lock(connection_->mutex());
        Display* display = connection_->display();
        const Window previous = std::exchange(client_, window);
        if (previous && previous != window)
            connection_->trapped([&] { XSelectInput(display, previous, NoEventMask); });
        // Its moves into a window and out, its mapping and its end; asked
        // again of the same id too, which may be a new window that took a
        // gone one's id. One already gone answers with an error.
        if (window) connection_->trapped([&] { XSelectInput(display, window, StructureNotifyMask); });
    }
    // Asked after the events are: a change made meanwhile is read here or
    // told by them.
    readClient();
    readQueuedEventsSoon();
}

bool ManagerSelectionWatcher::readClient() {
    bool takenIn = false;
    if (client_) {
        std::lock_guard lock(connection_->mutex());
        Display* display = connection_->display();
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        XWindowAttributes attributes{};
        const int failed = connection_->trapped([&] {
            if (XQueryTree(display, client_, &root, &parent, &children, &count) && children) XFree(children);
            XGetWindowAttributes(display, client_, &attributes);
        });
        takenIn = !failed && parent != None && parent != root && attributes.map_state != IsUnmapped;
    }
    return std::exchange(clientTakenIn_, takenIn) != takenIn;
}

void ManagerSelectionWatcher::readEvents() {
    if (!connection_ || !connection_->display()) return;
    const News news = takeEvents();
    bool changed = false;
    if (news.managerChanged) {
        changed |= findManager();
        // Without a property, the owner is all there is to follow: told by
        // the manager that starts or the end of the one that ran, not by the
        // owner's id, since a manager that restarts on a connection of the
        // same id base makes its window under the same id again.
        if (!propertyAtom_) changed = true;
    }
    if (news.managerChanged || news.propertyChanged) changed |= readProperty();
    if (news.clientChanged) changed |= readClient();
    if (changed && onChange_) onChange_();
    readQueuedEventsSoon();
}

void ManagerSelectionWatcher::readQueuedEventsSoon() {
    bool queued = false;
    {
        std::lock_guard lock(connection_->mutex());
        queued = XEventsQueued(connection_->display(), QueuedAfterReading) > 0;
    }
    // Taken on the next turn, not at once, so that a manager that never stops
    // publishing cannot hold the event loop.
    if (queued) QMetaObject::invokeMethod(this, [this] { readEvents(); }, Qt::QueuedConnection);
}

ManagerSelectionWatcher::News ManagerSelectionWatcher::takeEvents() {
    News news;
    std::lock_guard lock(connection_->mutex());
    Display* display = connection_->display();
    const Atom managerAtom = connection_->atom("MANAGER");
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == managerAtom &&
            Atom(event.xclient.data.l[1]) == selection_)
            news.managerChanged = true;
        else if (event.type == DestroyNotify && event.xdestroywindow.window == manager_)
            news.managerChanged = true;
        else if (selectionNotify_ && event.type == selectionNotify_ &&
                 reinterpret_cast<const XFixesSelectionNotifyEvent&>(event).selection == selection_)
            news.managerChanged = true;
        else if (event.type == PropertyNotify && event.xproperty.window == manager_ &&
                 event.xproperty.atom == propertyAtom_)
            news.propertyChanged = true;
        if (client_ && isAboutClient(event, client_)) news.clientChanged = true;
    }
    return news;
}

}  // namespace quillet
