#pragma once

#include <optional>
#include <vector>

#include <QDialog>
#include <QString>

#include "platform/Workspace.h"

class QAbstractButton;
class QListWidget;

namespace quillet {

// A modal list of the installed applications, each with its icon and name
// (and its ID after a name another of them shows too), to choose one from: "Select" (or a double click) chooses, "Cancel" or
// Escape chooses nothing. Applications here are desktop entries, which a
// file dialog would show by their file names.
class ApplicationChooser final : public QDialog {
    Q_OBJECT
public:
    explicit ApplicationChooser(std::vector<InstalledApplication> applications, QWidget* parent = nullptr);

    // The ID of the chosen application, once the dialog was accepted.
    std::optional<QString> chosen() const;

    QListWidget* list() const { return list_; }
    QAbstractButton* selectButton() const { return selectButton_; }

    enum class Offer {
        installed,
        // With the running programs that no desktop entry names.
        installedAndRunning,
    };
    // Runs the chooser over the applications the desktop's menus offer.
    static std::optional<QString> run(QWidget* parent, Offer offer = Offer::installed);

private:
    std::vector<InstalledApplication> applications_;
    QListWidget* list_;
    QAbstractButton* selectButton_;
};

}  // namespace quillet
