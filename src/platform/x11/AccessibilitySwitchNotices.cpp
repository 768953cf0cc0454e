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

const QString service = QStringLiteral("org.a11y.Bus");
const QString path = QStringLiteral("/org/a11y/bus");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString propertiesChanged = QStringLiteral("PropertiesChanged");

}  // namespace

AccessibilitySwitchNotices::AccessibilitySwitchNotices(std::function<void()> onNotice, QDBusConnection sessionBus)
    : bus_(std::move(sessionBus)), receiver_(std::make_unique<Receiver>(std::move(onNotice))) {
    if (!bus_.isConnected()) return;
    listening_ = bus_.connect(service, path, propertiesInterface, propertiesChanged, receiver_.get(), SLOT(notice()));
    // A bus that starts or ends says nothing of its switch itself.
    auto* owners = new QDBusServiceWatcher(service, bus_, QDBusServiceWatcher::WatchForOwnerChange, receiver_.get());
    QObject::connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, static_cast<Receiver*>(receiver_.get()), &Receiver::notice);
}

AccessibilitySwitchNotices::~AccessibilitySwitchNotices() {
    // Its match rule leaves the bus with it.
    if (listening_) bus_.disconnect(service, path, propertiesInterface, propertiesChanged, receiver_.get(), SLOT(notice()));
}

}  // namespace quillet

#include "AccessibilitySwitchNotices.moc"
