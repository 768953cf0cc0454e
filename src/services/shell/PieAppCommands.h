#pragma once

#include <vector>

#include <QString>

#include "models/PieSubAction.h"

namespace quillet {

// The commands of one application, handed to the pie to show.
struct PieAppCommands {
    QString bundleIdentifier;
    std::vector<PieSubAction> commands;

    bool operator==(const PieAppCommands&) const = default;
};

}  // namespace quillet
