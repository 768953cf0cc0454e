#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "models/Orbik.h"
#include "services/actions/AppDescriptor.h"
#include "services/actions/ApplicationNamesakes.h"
#include "views/design/Binding.h"

class QVBoxLayout;

namespace quillet {

class DSFieldButton;
class LocalizationStore;

// The running-apps menu's excluded applications, the last block of its card:
// a row with "Add app…", then one row per excluded application with its icon,
// its name (its ID beside it where another of that name can be chosen) and a
// remove button that names it. Every change is one write of the menu.
class MenuRunningAppsExclusions final : public QWidget {
    Q_OBJECT
public:
    using ApplicationChooser = std::function<std::optional<AppDescriptor>(QWidget* window)>;
    using InstalledAppName = std::function<std::optional<QString>(const QString& bundleIdentifier)>;
    using Namesakes = std::function<ApplicationNamesakes(ApplicationChoices::Offer offer)>;

    MenuRunningAppsExclusions(Binding<Orbik> menu, LocalizationStore& localizer, ApplicationChooser chooseApplication,
                              InstalledAppName installedAppName, Namesakes namesakes = {}, QWidget* parent = nullptr);

    // Rebuilds the rows when the list changed.
    void refresh();

    // Lets the user choose an application and appends it unless it is
    // excluded already.
    void addRunningAppExclusion();
    // Removes the application in every letter case.
    void removeExclusion(const QString& bundleIdentifier);
    // The installed application's name, else the identifier itself.
    QString exclusionDisplayName(const QString& bundleIdentifier) const;

    DSFieldButton* addButton() const { return addButton_; }
    // The identifiers the rows show, in order.
    const std::vector<QString>& shownIdentifiers() const { return shown_; }

private:
    void rebuildRows();
    QWidget* exclusionRow(const QString& bundleIdentifier, const ApplicationNamesakes& namesakes);

    Binding<Orbik> menu_;
    LocalizationStore& localizer_;
    ApplicationChooser chooseApplication_;
    InstalledAppName installedAppName_;
    Namesakes namesakes_;
    DSFieldButton* addButton_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    std::vector<QString> shown_;
};

}  // namespace quillet
