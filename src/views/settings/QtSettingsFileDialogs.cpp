/*
 * Asks the user for an application or a settings file and returns the answer as an optional
 * string. Both file choosers start from the same JSON dialog, set it up for saving or opening, and
 * hand it to WindowMessages.
 */
#include "views/settings/QtSettingsFileDialogs.h"

#include <QDir>
#include <QFileDialog>

#include "extensions/WindowMessages.h"
#include "services/l10n/LocalizationStore.h"
#include "views/editors/ApplicationChooser.h"

namespace quillet {

namespace {

// Makes a new dialog for each question; once the window is gone, its guarded pointer gives null
// and the dialog has no parent.
QFileDialog* jsonFileDialog(QWidget* window) {
    return new QFileDialog(window, QString(), QDir::homePath(), QStringLiteral("*.json"));
}

}  // namespace

QtSettingsFileDialogs::QtSettingsFileDialogs(LocalizationStore& localizer, QWidget* window)
    : localizer_(localizer), window_(window) {}

std::optional<QString> QtSettingsFileDialogs::chooseApplication() { return ApplicationChooser::run(window_); }

std::optional<QString> QtSettingsFileDialogs::chooseExportFile(const QString& suggestedName) {
    QFileDialog* dialog = jsonFileDialog(window_);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an ending: "menus" becomes "menus.json".
    dialog->setDefaultSuffix(QStringLiteral("json"));
    dialog->selectFile(suggestedName);
    return WindowMessages::askForFile(dialog);
}

std::optional<QString> QtSettingsFileDialogs::chooseImportFile() {
    QFileDialog* dialog = jsonFileDialog(window_);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return WindowMessages::askForFile(dialog);
}

}  // namespace quillet
