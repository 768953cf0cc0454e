#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace quillet {

struct Orbik;
struct OrbikItem;
class LocalizationStore;

// What a screen reader calls each sector of the wheel preview: the item's
// title, or for an app command the command as the pie would show it for the
// application the cat holds ("Tile Left", "Quit Files"); items of one title
// are told apart by their place in the ring.
class MenuPreviewWheelNames final {
public:
    // `appName` names an installed application; none for an ID no installed
    // application has, or when not given.
    MenuPreviewWheelNames(LocalizationStore& localizer,
                          std::function<std::optional<QString>(const QString& appId)> appName);

    // The names of `items` of `menu` in position order, the app commands'
    // for the application `heldAppId` (empty for none).
    std::vector<QString> sectorNames(const Orbik& menu, const std::vector<OrbikItem>& items,
                                     const QString& heldAppId) const;

private:
    QString itemName(const Orbik& menu, const OrbikItem& item, const QString& heldAppId) const;

    LocalizationStore& localizer_;
    std::function<std::optional<QString>(const QString& appId)> appName_;
    // The name of the held application, worked out once per application;
    // none where no installed application has its ID.
    mutable std::optional<std::pair<QString, std::optional<QString>>> heldAppName_;
};

}  // namespace quillet
