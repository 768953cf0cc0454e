#include "views/settings/QtSettingsFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "services/l10n/LocalizationStore.h"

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

QString QtSettingsFileDialogs::applicationsFolder() {
    // The user's own folder comes first in the list, the system's last.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        if (QDir(*it).exists()) return *it;
    return QDir::homePath();
}

std::optional<QString> QtSettingsFileDialogs::chooseApplication() {
    QFileDialog dialog(window_, QString(), applicationsFolder(), QStringLiteral("*.desktop"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, localizer_.text(L10nKey::select));
    return run(dialog);
}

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
