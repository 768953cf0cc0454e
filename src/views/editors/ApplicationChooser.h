#pragma once

#include <optional>
#include <vector>

#include <QDialog>
#include <QString>

#include "platform/Workspace.h"
#include "services/actions/ApplicationChoices.h"

class QAbstractButton;
class QListWidget;

namespace quillet {

// A modal list of the installed applications, each with its icon and name
// (and its ID after a name another of them shows too), to choose one from:
// "Select" takes the selected row, as do Return and a double click on a row;
// "Cancel" or Escape chooses nothing. Applications here are desktop entries,
// which a file dialog would show by their file names.
class ApplicationChooser final : public QDialog {
    Q_OBJECT
public:
    explicit ApplicationChooser(std::vector<InstalledApplication> applications, QWidget* parent = nullptr);

    // The ID of the chosen application, once the dialog was accepted.
    std::optional<QString> chosen() const;
    // The row selected, however it was (a click, the keys, a screen
    // reader's selection); none while no row is.
    std::optional<int> selectedRow() const;

    QListWidget* list() const { return list_; }
    QAbstractButton* selectButton() const { return selectButton_; }

    using Offer = ApplicationChoices::Offer;
    // Runs the chooser over the applications the desktop's menus offer.
    static std::optional<QString> run(QWidget* parent, Offer offer = Offer::installed);

private:
    std::vector<InstalledApplication> applications_;
    QListWidget* list_;
    QAbstractButton* selectButton_;
};

}  // namespace quillet
