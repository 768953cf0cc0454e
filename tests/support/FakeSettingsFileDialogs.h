#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "services/settings/SettingsFileDialogs.h"

namespace quillet::testing {

// Choosers that answer at once with what the test put in (an application's
// ID, a file's path), and remember what they were asked.
class FakeSettingsFileDialogs final : public SettingsFileDialogs {
public:
    std::optional<QString> application;
    std::optional<QString> exportPath;
    std::optional<QString> importPath;
    QStringList asked;

    std::optional<QString> chooseApplication() override {
        asked << QStringLiteral("application");
        return application;
    }
    std::optional<QString> chooseExportFile(const QString& suggestedName) override {
        asked << QStringLiteral("export ") + suggestedName;
        return exportPath;
    }
    std::optional<QString> chooseImportFile() override {
        asked << QStringLiteral("import");
        return importPath;
    }
};

}  // namespace quillet::testing
