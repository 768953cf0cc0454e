#pragma once

#include <optional>

#include <QString>

// A program that no desktop entry names is an application of its own all the
// same, known by its windows' class (WM_CLASS) as the desktop's switchers
// group it. Its identifier is "wmclass:" and the class ("wmclass:XFontSel"):
// the colon can never stand in a desktop-entry ID, so the two never meet.
namespace quillet::WindowClassId {

// The identifier of the program whose windows have the class `windowClass`;
// none for an empty class.
std::optional<QString> of(const QString& windowClass);

// The class an identifier stands for; none for a desktop-entry ID.
std::optional<QString> windowClass(const QString& appId);

// What an identifier is called where no installed application has it: the
// window class it stands for, else the identifier itself.
QString nameWithoutEntry(const QString& appId);

}  // namespace quillet::WindowClassId
