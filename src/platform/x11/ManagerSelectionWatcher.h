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
// connection of its own: one property that the manager publishes on its
// window, read now and again whenever it changes, a manager comes or a
// manager goes.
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
    // `type`. `connection` serves this watcher only: it reads its events.
    // `onChange` runs whenever property() changes later; without a property
    // (a window manager's WM_Sn, whose owner is all there is to follow),
    // whenever the selection changes owner.
    ManagerSelectionWatcher(std::shared_ptr<X11Connection> connection, const char* selectionPrefix,
                            const char* property, const char* type, std::function<void()> onChange);
    ~ManagerSelectionWatcher() override;

    // None while no manager runs, or it publishes no such property.
    const std::optional<Property>& property() const { return property_; }

private:
    // What the events taken at once announced.
    struct News {
        bool managerChanged = false;
        bool propertyChanged = false;
    };

    void readEvents();
    News takeEvents();
    // Every reading waits for the server, and Xlib keeps whatever arrives
    // meanwhile in its queue, which leaves the socket quiet: the notifier
    // would never tell of it, and the last value published would wait for
    // unrelated traffic.
    void readQueuedEventsSoon();
    void findManager();
    void readProperty();

    std::shared_ptr<X11Connection> connection_;
    std::function<void()> onChange_;
    QSocketNotifier* notifier_ = nullptr;
    unsigned long selection_ = 0;
    unsigned long propertyAtom_ = 0;
    unsigned long type_ = 0;
    unsigned long manager_ = 0;
    // The type of XFixes' events of the selection's owner; 0 without XFixes.
    int selectionNotify_ = 0;
    std::optional<Property> property_;
};

}  // namespace quillet
