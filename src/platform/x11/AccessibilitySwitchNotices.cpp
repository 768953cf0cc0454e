/*
 * Turns two D-Bus sources into one callback: property changes of the accessibility bus, and
 * changes of who owns its service name. Both arrive at a Receiver, which passes on true or false
 * when the news settles the switch and nothing when the listener has to ask. The receiver lives as
 * long as the notices object, which unsubscribes before destroying it.
 */
#include "platform/x11/AccessibilitySwitchNotices.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace quillet {

namespace {

// The bus connects its signals to slots only.
class Receiver final : public QObject {
    Q_OBJECT
public:
    explicit Receiver(AccessibilitySwitchNotices::Notice onNotice) : onNotice_(std::move(onNotice)) {}

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
        const auto value = changed.find(QStringLiteral("IsEnabled"));
        // A change on another interface, or one without a boolean "IsEnabled", is still passed on,
        // but without a value.
        if (interface == QStringLiteral("org.a11y.Status") && value != changed.end() &&
            value->metaType() == QMetaType::fromType<bool>())
            onNotice_(value->toBool());
        else
            onNotice_(std::nullopt);
    }
    void ownerChanged(const QString&, const QString&, const QString& newOwner) {
        // An empty new owner means the service has left the bus, so the switch is off. A new
        // owner's switch is unknown until asked.
        onNotice_(newOwner.isEmpty() ? std::optional<bool>(false) : std::nullopt);
    }

private:
    AccessibilitySwitchNotices::Notice onNotice_;
};

const QString service = QStringLiteral("org.a11y.Bus");
const QString path = QStringLiteral("/org/a11y/bus");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString propertiesChanged = QStringLiteral("PropertiesChanged");

}  // namespace

// The bus hands a signal's arguments to a slot by its signature.
const char* const propertiesChangedSlot = SLOT(propertiesChanged(QString, QVariantMap, QStringList));

AccessibilitySwitchNotices::AccessibilitySwitchNotices(Notice onNotice, QDBusConnection sessionBus)
    : bus_(std::move(sessionBus)), receiver_(std::make_unique<Receiver>(std::move(onNotice))) {
    // Without a connection nothing is subscribed and listening_ stays false, so the destructor has
    // nothing to undo.
    if (!bus_.isConnected()) return;
    listening_ = bus_.connect(service, path, propertiesInterface, propertiesChanged, receiver_.get(),
                              propertiesChangedSlot);
    // A bus that starts or ends says nothing of its switch itself.
    auto* owners = new QDBusServiceWatcher(service, bus_, QDBusServiceWatcher::WatchForOwnerChange, receiver_.get());
    // receiver_ is held as a plain QObject, so the cast is needed to name the typed slot. The
    // watcher is its child and is deleted with it.
    QObject::connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, static_cast<Receiver*>(receiver_.get()),
                     &Receiver::ownerChanged);
}

// Members are destroyed after this body, so receiver_ is still valid for the disconnect, which
// must name the same arguments as the connect.
AccessibilitySwitchNotices::~AccessibilitySwitchNotices() {
    // Its match rule leaves the bus with it.
    if (listening_)
        bus_.disconnect(service, path, propertiesInterface, propertiesChanged, receiver_.get(), propertiesChangedSlot);
}

}  // namespace quillet

#include "AccessibilitySwitchNotices.moc"
