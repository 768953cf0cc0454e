#include "models/AppCommandsMenuItems.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace quillet::AppCommandsMenuItems {

QUuid stableID(const QString& key) {
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    // The bytes are used as they are: no version or variant bits, since the
    // identifier is only ever compared.
    return QUuid::fromRfc4122(QByteArrayView(digest.constData(), 16));
}

}  // namespace quillet::AppCommandsMenuItems
