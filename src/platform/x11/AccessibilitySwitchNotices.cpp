#include "platform/x11/AccessibilitySwitchNotices.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

namespace quillet {

namespace {

// The bus connects its signals to slots only.
class Receiver final : public QObject {
    Q_OBJECT
public:
    explicit Receiver(std::function<void()> onNotice) : onNotice_(std::move(onNotice)) {}

public slots:
    void notice() { onNotice_(); }

private:
    std::function<void()> onNotice_;
};

}  // namespace

AccessibilitySwitchNotices::AccessibilitySwitchNotices(std::function<void()> onNotice)
    : receiver_(std::make_unique<Receiver>(std::move(onNotice))) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    const QString service = QStringLiteral("org.a11y.Bus");
    listening_ = bus.connect(service, QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
                             QStringLiteral("PropertiesChanged"), receiver_.get(), SLOT(notice()));
    // A bus that starts or ends says nothing of its switch itself.
    auto* owners = new QDBusServiceWatcher(service, bus, QDBusServiceWatcher::WatchForOwnerChange, receiver_.get());
    QObject::connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, static_cast<Receiver*>(receiver_.get()), &Receiver::notice);
}

AccessibilitySwitchNotices::~AccessibilitySwitchNotices() = default;

}  // namespace quillet

#include "AccessibilitySwitchNotices.moc"
