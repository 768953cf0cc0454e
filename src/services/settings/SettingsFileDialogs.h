#pragma once

#include <optional>

#include <QString>

namespace quillet {

// The file choosers of the settings window. Each runs modally and gives the
// chosen path, or nothing when the user cancels. Tests answer with a fake.
class SettingsFileDialogs {
public:
    virtual ~SettingsFileDialogs() = default;

    // A desktop entry from the applications folders.
    virtual std::optional<QString> chooseApplication() = 0;
    // Where to write an export; `suggestedName` fills the name field.
    virtual std::optional<QString> chooseExportFile(const QString& suggestedName) = 0;
    // One JSON file to import.
    virtual std::optional<QString> chooseImportFile() = 0;
};

}  // namespace quillet
