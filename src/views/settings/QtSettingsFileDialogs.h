#pragma once

#include <QPointer>
#include <QWidget>

#include "services/settings/SettingsFileDialogs.h"

namespace quillet {

class LocalizationStore;

// The settings window's choosers: the installed applications in a list of
// their own, files in Qt's own file dialogs; modal to the settings window.
class QtSettingsFileDialogs final : public SettingsFileDialogs {
public:
    QtSettingsFileDialogs(LocalizationStore& localizer, QWidget* window);

    std::optional<QString> chooseApplication() override;
    std::optional<QString> chooseExportFile(const QString& suggestedName) override;
    std::optional<QString> chooseImportFile() override;

private:
    LocalizationStore& localizer_;
    QPointer<QWidget> window_;
};

}  // namespace quillet
