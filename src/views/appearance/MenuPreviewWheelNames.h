#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "services/actions/ApplicationNamesakes.h"

namespace quillet {

struct Orbik;
struct OrbikItem;
class LocalizationStore;

// What a screen reader calls each sector of the wheel preview: the item's
// title, with the application's ID beside it where an item launches one of
// two applications of one name ("Terminal (org.gnome.Terminal)"), or for an
// app command the command as the pie would show it for the application the
// cat holds ("Tile Left", "Quit Files"); items of one name are told apart by
// their place in the ring.
class MenuPreviewWheelNames final {
public:
    // `appName` names an installed application; none for an ID no installed
    // application has, or when not given. `namesakes` gives the applications
    // of one name among those a launch item is chosen from; when not given,
    // none has a namesake.
    MenuPreviewWheelNames(LocalizationStore& localizer,
                          std::function<std::optional<QString>(const QString& appId)> appName,
                          std::function<ApplicationNamesakes()> namesakes = {});

    // The names of `items` of `menu` in position order, the app commands'
    // for the application `heldAppId` (empty for none).
    std::vector<QString> sectorNames(const Orbik& menu, const std::vector<OrbikItem>& items,
                                     const QString& heldAppId) const;

private:
    QString itemName(const Orbik& menu, const OrbikItem& item, const QString& heldAppId) const;
    // What a launch item is called, the ID beside a namesake's name.
    QString launchName(const std::vector<OrbikItem>& items, const OrbikItem& item, const QString& appId) const;

    LocalizationStore& localizer_;
    std::function<std::optional<QString>(const QString& appId)> appName_;
    // The name of the held application, worked out once per application;
    // none where no installed application has its ID.
    mutable std::optional<std::pair<QString, std::optional<QString>>> heldAppName_;
    std::function<ApplicationNamesakes()> namesakes_;
    // Read again only when the launch items change: a screen reader asks
    // for the names at every step through the ring.
    mutable std::optional<std::pair<QStringList, ApplicationNamesakes>> readNamesakes_;
};

}  // namespace quillet
