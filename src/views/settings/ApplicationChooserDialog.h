#pragma once

#include <optional>
#include <vector>

#include <QDialog>

#include "services/actions/AppDescriptor.h"

class QListView;

namespace quillet {

class AppIconResolver;
class DSFieldButton;
class LocalizationStore;
class Workspace;

// A modal window listing installed applications by icon and name, to pick
// one: a double click or Return on a row, or "Select", chooses it; Escape or
// "Cancel" chooses nothing. Typing a name's first letters moves to it. Used
// wherever the settings ask for an application.
class ApplicationChooserDialog final : public QDialog {
    Q_OBJECT
public:
    // `choices` in the order shown (ApplicationChoices::from gives them).
    ApplicationChooserDialog(std::vector<AppDescriptor> choices, LocalizationStore& localizer, AppIconResolver& icons,
                             QWidget* parent = nullptr);
    ~ApplicationChooserDialog() override;

    // The application of the selected row, if any.
    std::optional<AppDescriptor> current() const;
    // What was chosen when the dialog was accepted.
    const std::optional<AppDescriptor>& chosen() const { return chosen_; }

    QListView* list() const { return list_; }
    DSFieldButton* selectButton() const { return select_; }
    DSFieldButton* cancelButton() const { return cancel_; }

    // Asks for one of the applications installed on `workspace`, modal to
    // the window of `parent`; none when the user cancels.
    static std::optional<AppDescriptor> choose(QWidget* parent, LocalizationStore& localizer,
                                               const Workspace& workspace, AppIconResolver& icons);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    class Model;
    Model* model_;
    QListView* list_;
    DSFieldButton* select_;
    DSFieldButton* cancel_;
    std::optional<AppDescriptor> chosen_;
};

}  // namespace quillet
