#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <string>
#include <QUuid>

#include "models/Orbik.h"
#include "services/appearance/MenuPreviewCanvasValues.h"
#include "services/appearance/MenuPreviewHost.h"

namespace quillet::testing {


inline OrbikItem titled(QString title, std::int64_t sectorIndex) {
    OrbikItem item;
    item.title = std::move(title);
    item.icon = QStringLiteral("star.fill");
    item.action = MenuAction::openURL(QStringLiteral("https://example.org"));
    item.sectorIndex = sectorIndex;
    return item;
}

// A standard menu of items "A", "B", … in sectors 0, 1, …
inline Orbik lettered(int count) {
    Orbik menu;
    for (int i = 0; i < count; ++i) menu.items.push_back(titled(QString(QChar('A' + i)), i));
    return menu;
}

// The items' titles in order, one line that reads well in a failure.
inline std::string titlesOf(const std::vector<OrbikItem>& items) {
    QStringList titles;
    for (const auto& item : items) titles << item.title;
    return titles.join(' ').toStdString();
}

// The state a host keeps, and a preview host over it.
struct HostState {
    Orbik menu;
    std::optional<QUuid> selection;
    int added = 0;
    int ticks = 0;
    int menuWrites = 0;
    bool offersAdding = true;
    bool showsAppSet = false;
    std::vector<OrbikItem> runningApps;

    MenuPreviewHost host() {
        MenuPreviewHost h;
        h.menu = [this] { return menu; };
        h.setMenu = [this](const Orbik& m) {
            menu = m;
            ++menuWrites;
        };
        h.selectedItemId = [this] { return selection; };
        h.setSelectedItemId = [this](const std::optional<QUuid>& id) { selection = id; };
        if (offersAdding) h.onAddItem = [this] { ++added; };
        h.showsAppSet = showsAppSet;
        h.runningApps = [this](const Orbik&) { return runningApps; };
        h.alignmentTick = [this] { ++ticks; };
        return h;
    }

    const OrbikItem& item(const QString& title) const {
        for (const auto& i : menu.items)
            if (i.title == title) return i;
        throw std::logic_error("no such item");
    }
};

// A 360-point canvas: the default ring (radius 150, hole 76) at full size
// about (180, 180).
inline MenuPreviewCanvasValues canvas(const Orbik& menu) { return MenuPreviewCanvasValues::of(menu, QSizeF(360, 360)); }

// The point `radius` from the centre at `degrees` clockwise from twelve o'clock.
inline QPointF polar(double degrees, double radius, QPointF center = QPointF(180, 180)) {
    const double a = (degrees - 90) * std::numbers::pi / 180;
    return center + radius * QPointF(std::cos(a), std::sin(a));
}

// Menus and canvases the wheel cannot be drawn in: the hub alone is drawn and
// no point hits anything.
struct BrokenGeometry {
    const char* what;
    void (*breaks)(Orbik&);
    QSizeF canvas;
};
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();
inline const BrokenGeometry brokenGeometries[] = {
    {"radius NaN", [](Orbik& m) { m.menuRadius = nan; }, {360, 360}},
    {"radius infinite", [](Orbik& m) { m.menuRadius = inf; }, {360, 360}},
    {"radius negative", [](Orbik& m) { m.menuRadius = -150; }, {360, 360}},
    {"radius zero", [](Orbik& m) { m.menuRadius = 0; }, {360, 360}},
    {"scale zero", [](Orbik& m) { m.appearanceScale = 0; }, {360, 360}},
    {"scale NaN", [](Orbik& m) { m.appearanceScale = nan; }, {360, 360}},
    {"hole NaN", [](Orbik& m) { m.innerRadius = nan; }, {360, 360}},
    {"hole negative", [](Orbik& m) { m.innerRadius = -5; }, {360, 360}},
    {"icon size infinite", [](Orbik& m) { m.iconSize = inf; }, {360, 360}},
    {"icon distance NaN", [](Orbik& m) { m.iconDistance = nan; }, {360, 360}},
    {"rotation NaN", [](Orbik& m) { m.rotationDegrees = nan; }, {360, 360}},
    {"rotation infinite", [](Orbik& m) { m.rotationDegrees = -inf; }, {360, 360}},
    {"canvas empty", [](Orbik&) {}, {0, 0}},
    {"canvas without width", [](Orbik&) {}, {0, 360}},
};

}  // namespace quillet::testing
