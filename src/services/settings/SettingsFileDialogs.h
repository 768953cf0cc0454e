#pragma once

#include <optional>

#include <QString>

namespace quillet {

// The choosers of the settings window. Each runs modally and gives what was
// chosen, or nothing when the user cancels. Tests answer with a fake.
class SettingsFileDialogs {
public:
    virtual ~SettingsFileDialogs() = default;

    // An installed application, by its desktop-entry ID.
    virtual std::optional<QString> chooseApplication() = 0;
    // The path where to write an export; `suggestedName` fills the name field.
    virtual std::optional<QString> chooseExportFile(const QString& suggestedName) = 0;
    // The path of one JSON file to import.
    virtual std::optional<QString> chooseImportFile() = 0;
};

}  // namespace quillet
