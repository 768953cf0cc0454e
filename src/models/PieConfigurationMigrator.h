#pragma once

#include "models/PieConfiguration.h"

namespace quillet::PieConfigurationMigrator {

// Brings a configuration of any earlier schema to the current one. Runs at
// the end of every decoding and at every normalisation; the version-bound
// steps run once, the back-fill of sidebar colours every time.
void migrate(PieConfiguration& configuration);

}  // namespace quillet::PieConfigurationMigrator
