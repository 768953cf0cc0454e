#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace quillet {

class X11Connection;

// Follows one manager selection of the screen, the kind that a settings
// daemon (_XSETTINGS_Sn) or a system tray (_NET_SYSTEM_TRAY_Sn) owns, on a
// connection of its own: whether a manager runs, one property that the
// manager publishes on its window, read now and again whenever it changes,
// a manager comes or a manager goes, and where asked, whether a window of a
// client (a tray icon's) is taken in.
class ManagerSelectionWatcher final : public QObject {
    Q_OBJECT
public:
    // What the manager's window holds.
    struct Property {
        // 8, 16 or 32, as the manager wrote it.
        int format = 0;
        // The items, one byte, short or long each as the format says; Xlib
        // hands 32-bit items as longs.
        std::vector<unsigned long> items;

        // The items of an 8-bit property as bytes.
        QByteArray bytes() const;
        bool operator==(const Property&) const = default;
    };

    // Watches the selection `selectionPrefix` followed by the screen's
    // number, and on its owner's window the property `property` of the type
    // `type`, when one is given. `connection` serves this watcher only: it
    // reads its events. `onChange` runs whenever hasManager(), property() or
    // clientTakenIn() changes later; without a property (a window manager's
    // WM_Sn, whose owner is all there is to follow), whenever the selection
    // changes owner.
    ManagerSelectionWatcher(std::shared_ptr<X11Connection> connection, const char* selectionPrefix,
                            const char* property, const char* type, std::function<void()> onChange);
    ~ManagerSelectionWatcher() override;

    bool hasManager() const { return manager_ != 0; }
    // The window that holds the selection; 0 while no manager runs.
    unsigned long manager() const { return manager_; }
    // None while no manager runs, or it publishes no such property.
    const std::optional<Property>& property() const { return property_; }

    // Follows `window` from now on, in place of the one followed before; 0
    // follows none. Whether it is taken in is read at once.
    void followClient(unsigned long window);
    // Whether the followed window lies inside another window than the root,
    // which is where a tray puts an icon it embeds, and is mapped there. An
    // icon's window is one that no window manager frames (override-redirect):
    // any parent is the tray's.
    bool clientTakenIn() const { return clientTakenIn_; }

    // Every reading waits for the server, and Xlib keeps whatever arrives
    // meanwhile in its queue, which leaves the socket quiet: the notifier
    // would never tell of it, and the last value published would wait for
    // unrelated traffic. Whoever reads through the connection besides the
    // watcher calls this after.
    void readQueuedEventsSoon();

private:
    // What the events taken at once announced.
    struct News {
        bool managerChanged = false;
        bool propertyChanged = false;
        bool clientChanged = false;
    };

    void readEvents();
    News takeEvents();
    // Each says whether what it read changed.
    bool findManager();
    bool readProperty();
    bool readClient();

    std::shared_ptr<X11Connection> connection_;
    std::function<void()> onChange_;
    QSocketNotifier* notifier_ = nullptr;
    unsigned long selection_ = 0;
    unsigned long propertyAtom_ = 0;
    unsigned long type_ = 0;
    unsigned long manager_ = 0;
    std::optional<Property> property_;
    unsigned long client_ = 0;
    bool clientTakenIn_ = false;
    // The type of XFixes' events of the selection's owner; 0 without XFixes.
    int selectionNotify_ = 0;
};

}  // namespace quillet
