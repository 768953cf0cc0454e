#pragma once

#include <QString>
#include <QUuid>

namespace quillet::AppCommandsMenuItems {

// The identifier of the pie item that shows a command: the first 16 bytes of
// the key's SHA-256 digest, so equal keys give equal identifiers in every run.
QUuid stableID(const QString& key);

}  // namespace quillet::AppCommandsMenuItems
