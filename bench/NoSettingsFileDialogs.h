#pragma once

#include <optional>

#include <QString>

#include "services/settings/SettingsFileDialogs.h"

namespace quillet::bench {

// The settings window's file choosers, cancelled at once: a benchmark opens
// none of them.
class NoSettingsFileDialogs final : public SettingsFileDialogs {
public:
    std::optional<QString> chooseApplication() override { return std::nullopt; }
    std::optional<QString> chooseExportFile(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseImportFile() override { return std::nullopt; }
};

}  // namespace quillet::bench
