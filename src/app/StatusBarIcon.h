#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

// The tray icon: the artwork "Mini-icon.svg" when it is installed, else the
// cat's head with its mouth cut out, drawn as a template that takes the
// panel's text colour.
namespace quillet::StatusBarIcon {

inline constexpr int points = 18;

// Where the artwork is looked for: beside the executable, then in the
// installed data folders.
QStringList searchPaths();

QIcon make();
QIcon make(const QStringList& searchPaths, const QColor& colour);

// The silhouette at `pixels` square: black head, transparent mouth.
QImage drawCatSilhouette(int pixels, const QColor& colour);

}  // namespace quillet::StatusBarIcon
