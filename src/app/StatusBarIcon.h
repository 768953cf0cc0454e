#pragma once

#include <optional>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

// The tray icon: the artwork "Mini-icon.svg" when it is installed, else the
// cat. Where the tray says in which colour its icons draw, it is a template
// in that colour: the artwork's shape, or the cat's head with its mouth cut
// out, inside a rim of the opposite lightness, since a tray may go on saying
// a colour that its panel no longer contrasts with. Where it does not,
// nothing tells whether the panel is light or dark, so the icon reads on
// both: the shape in black inside a light rim, the drawn cat with the pie's
// light eyes and mouth.
namespace quillet::StatusBarIcon {

inline constexpr int points = 18;

// Where the artwork is looked for: beside the executable, then in the
// installed data folders.
QStringList searchPaths();

// Drawn at whatever size the tray gives it, so that the eyes stay sharp in a
// panel of any height.
QIcon make(std::optional<QColor> trayColor);
QIcon make(const QStringList& searchPaths, std::optional<QColor> trayColor);

// The silhouette at `pixels` square, without its rim: the head in
// `colour`, a transparent mouth.
QImage drawCatSilhouette(int pixels, const QColor& colour);

// The cat for a tray that gives no colour, at `pixels` square.
QImage drawRimmedCat(int pixels);

}  // namespace quillet::StatusBarIcon
