#pragma once

#include <optional>

#include <QAbstractButton>
#include <QString>

#include "models/MenuShortcut.h"

namespace quillet {

// What one row of the "Add" column shows.
struct AvailableCommand {
    QString title;
    // The menus above a menu command; none for a built-in or a top-level one.
    std::optional<QString> caption;
    QString icon;
    std::optional<MenuShortcut> shortcut;
    // Already in the set: marked and disabled.
    bool isAdded = false;

    bool operator==(const AvailableCommand&) const = default;
};

// A command that can be added to the set: its icon, title and menus, its
// shortcut, and a plus that turns into a check once it is in the set. The
// whole row is the button and shows only its label, without a frame. A large
// application lists a thousand of them, so a row draws its parts itself
// rather than holding a widget for each.
class AvailableCommandRow final : public QAbstractButton {
    Q_OBJECT
public:
    // `addText` says what every row does, for the tooltip; `addNameFormat`
    // ("Add %@") names the row for a screen reader with its command's title,
    // so that each row tells what it adds. The menus above the command and
    // its shortcut are the row's accessible description.
    AvailableCommandRow(const AvailableCommand& command, const QString& addText, const QString& addNameFormat,
                        QWidget* parent = nullptr);

    const AvailableCommand& command() const { return command_; }
    void setCommand(const AvailableCommand& command);
    void setAddText(const QString& addText, const QString& addNameFormat);

    // The colours of the parts, also while the row is disabled.
    QColor iconColour() const;
    QColor statusColour() const;

    // The height of a row, with or without the menus above its command.
    static int heightFor(bool withCaption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AvailableCommand command_;
    QString shortcutText_;
    QString addNameFormat_;
};

}  // namespace quillet
