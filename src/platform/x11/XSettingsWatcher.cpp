#include "platform/x11/XSettingsWatcher.h"

#include <QByteArray>
#include <QSocketNotifier>

#include "platform/x11/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillet {

XSettingsWatcher::XSettingsWatcher(std::shared_ptr<X11Connection> connection, std::function<void()> onChange)
    : connection_(std::move(connection)), onChange_(std::move(onChange)) {
    if (!connection_ || !connection_->display()) return;
    {
        std::lock_guard lock(connection_->mutex());
        Display* display = connection_->display();
        const QByteArray name = "_XSETTINGS_S" + QByteArray::number(DefaultScreen(display));
        selection_ = connection_->atom(name.constData());
        // A manager that starts announces itself to the root window.
        XSelectInput(display, connection_->root(), StructureNotifyMask);
    }
    findManager();
    readSettings();
    notifier_ = new QSocketNotifier(ConnectionNumber(connection_->display()), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
}

XSettingsWatcher::~XSettingsWatcher() = default;

void XSettingsWatcher::findManager() {
    std::lock_guard lock(connection_->mutex());
    Display* display = connection_->display();
    manager_ = 0;
    const int failed = connection_->trapped([&] {
        manager_ = XGetSelectionOwner(display, selection_);
        // Its settings changing, and its end.
        if (manager_) XSelectInput(display, manager_, PropertyChangeMask | StructureNotifyMask);
    });
    if (failed) manager_ = 0;
}

void XSettingsWatcher::readSettings() {
    std::optional<XSettingsBlob> read;
    if (manager_) {
        std::lock_guard lock(connection_->mutex());
        Display* display = connection_->display();
        const Atom property = connection_->atom("_XSETTINGS_SETTINGS");
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        const int failed = connection_->trapped([&] {
            XGetWindowProperty(display, manager_, property, 0, 1 << 20, False, property, &type, &format, &count,
                               &remaining, &data);
        });
        if (!failed && data && format == 8) read = XSettingsBlob::parse(QByteArray(reinterpret_cast<char*>(data), int(count)));
        if (data) XFree(data);
    }
    if (read == settings_) return;
    settings_ = std::move(read);
    if (onChange_) onChange_();
}

void XSettingsWatcher::readEvents() {
    if (!connection_ || !connection_->display()) return;
    bool managerChanged = false;
    bool settingsChanged = false;
    {
        std::lock_guard lock(connection_->mutex());
        Display* display = connection_->display();
        const Atom managerAtom = connection_->atom("MANAGER");
        const Atom property = connection_->atom("_XSETTINGS_SETTINGS");
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == managerAtom &&
                Atom(event.xclient.data.l[1]) == selection_)
                managerChanged = true;
            else if (event.type == DestroyNotify && event.xdestroywindow.window == manager_)
                managerChanged = true;
            else if (event.type == PropertyNotify && event.xproperty.window == manager_ &&
                     event.xproperty.atom == property)
                settingsChanged = true;
        }
    }
    if (managerChanged) findManager();
    if (managerChanged || settingsChanged) readSettings();
}

}  // namespace quillet
