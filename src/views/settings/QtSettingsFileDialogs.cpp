#include "views/settings/QtSettingsFileDialogs.h"

#include <QDir>
#include <QFileDialog>

#include "services/l10n/LocalizationStore.h"
#include "views/editors/ApplicationChooser.h"

namespace quillet {

namespace {

std::optional<QString> run(QFileDialog& dialog) {
    // Qt's own dialog on every desktop, so that the labels set here show.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QtSettingsFileDialogs::QtSettingsFileDialogs(LocalizationStore& localizer, QWidget* window)
    : localizer_(localizer), window_(window) {}

std::optional<QString> QtSettingsFileDialogs::chooseApplication() { return ApplicationChooser::run(window_); }

std::optional<QString> QtSettingsFileDialogs::chooseExportFile(const QString& suggestedName) {
    QFileDialog dialog(window_, QString(), QDir::homePath(), QStringLiteral("*.json"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.selectFile(suggestedName);
    return run(dialog);
}

std::optional<QString> QtSettingsFileDialogs::chooseImportFile() {
    QFileDialog dialog(window_, QString(), QDir::homePath(), QStringLiteral("*.json"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

}  // namespace quillet
