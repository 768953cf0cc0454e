#pragma once

#include <vector>

#include <QString>
#include <QUuid>

#include "models/AppSubMenuEntry.h"
#include "models/OrbikAppCommands.h"
#include "models/OrbikItem.h"

namespace quillet::AppCommandsMenuItems {

// The identifier of the pie item that shows a command: the first 16 bytes of
// the key's SHA-256 digest, so equal keys give equal identifiers in every run.
QUuid stableID(const QString& key);

// The pie's items for one application's commands, one per command in their
// order. The identifiers stay the same as long as the application, a
// command's position and its id do.
std::vector<OrbikItem> pieItems(const OrbikAppCommands& appCommands);

// Placeholder items that let an editor draw a command set as a wheel before
// any application's menu bar has been read; they are never run.
std::vector<OrbikItem> preview(const std::vector<AppSubMenuEntry>& entries);

}  // namespace quillet::AppCommandsMenuItems
