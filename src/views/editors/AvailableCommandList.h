#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "views/editors/AvailableCommandRow.h"

class QScrollArea;

namespace quillet {

// The commands of an application's menus, each menu's title above its
// commands. A large application has thousands: only the lines in view, and
// a view's height above and below, are widgets; the others keep their room,
// so the list scrolls as if it held them all, and a line is made when it
// scrolls near. Tab moves from a command to the next one shown, made then if
// it was not yet.
class AvailableCommandList final : public QWidget {
    Q_OBJECT
public:
    struct Line {
        // A command: its position in the commands read. None for a menu's title.
        std::optional<std::size_t> command;
        // A menu's title; for a command, whether it shows the menus above it.
        QString title;
        bool hasCaption = false;

        bool operator==(const Line&) const = default;
        static Line menuTitle(const QString& title) { return {std::nullopt, title, false}; }
        static Line commandAt(std::size_t position, bool hasCaption) { return {position, {}, hasCaption}; }
    };

    // `commandAt` says what the row of a command shows, asked only for the
    // rows made; `onAdd` runs when a command's row is clicked.
    AvailableCommandList(std::function<AvailableCommand(std::size_t)> commandAt,
                         std::function<void(std::size_t)> onAdd, QWidget* parent = nullptr);

    // The scroll area whose view decides which lines are made.
    void followScrolling(QScrollArea* area);
    // What the list shows, top to bottom. Rows of commands still shown are
    // kept; `commandAt` is asked again for each row made.
    void setLines(std::vector<Line> lines);
    // Forgets every row made: the commands were read again.
    void clear();
    // What every row does, and the format naming a row with its command.
    void setAddText(const QString& addText, const QString& addNameFormat);

    const std::vector<Line>& lines() const { return lines_; }
    // The rows made, by the position of their command.
    std::vector<AvailableCommandRow*> rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int lineHeight(const Line& line) const;
    // Makes the lines near the view and those the keyboard needs, places
    // them, and lets the others go.
    void place();
    QWidget* titleWidget(const QString& title);
    AvailableCommandRow* rowWidget(std::size_t position);
    // The line whose command's row has the keyboard focus.
    std::optional<std::size_t> focusedLine() const;
    void release(QWidget* widget);

    std::function<AvailableCommand(std::size_t)> commandAt_;
    std::function<void(std::size_t)> onAdd_;
    QPointer<QScrollArea> area_;
    QString addText_;
    QString addNameFormat_;

    std::vector<Line> lines_;
    // The top of each line, and below the last one the list's height.
    std::vector<int> tops_{0};
    int titleHeight_ = 0;
    int rowHeight_[2] = {0, 0};
    std::map<std::size_t, AvailableCommandRow*> rows_;
    std::map<QString, QWidget*> titles_;
    bool placing_ = false;
};

}  // namespace quillet
