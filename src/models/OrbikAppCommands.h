#pragma once

#include <vector>

#include <QString>

#include "models/PieSubAction.h"

namespace quillet {

// The commands of one application to show in the pie, in sector order.
struct OrbikAppCommands {
    QString bundleIdentifier;
    std::vector<PieSubAction> commands;

    bool operator==(const OrbikAppCommands&) const = default;
};

}  // namespace quillet
