#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDBusConnection>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

namespace quillet::endtoend {

class SelectionListener;

// The controls another program shows, read from its accessibility tree over
// AT-SPI with where they are on the screen, so a test finds a control by what
// a screen reader calls it and clicks it where a user would, without fixed
// coordinates.
class AtspiScreen final {
public:
    // Uses the accessibility bus of the session bus in `environment` (the one
    // the program runs on), over a connection of its own that ends with it:
    // each test has its own bus, and a screen of a later test in the same
    // process reads that test's.
    explicit AtspiScreen(const QProcessEnvironment& environment);
    ~AtspiScreen();
    AtspiScreen(const AtspiScreen&) = delete;
    AtspiScreen& operator=(const AtspiScreen&) = delete;

    bool isConnected() const { return bus_.isConnected(); }

    struct Control {
        QString name;
        QString role;
        QString description;
        QRect extents;
        bool focused = false;
        bool checked = false;
        bool selected = false;
        bool pressed = false;
        bool expanded = false;
        // Of a window: the one the program takes as the user's.
        bool active = false;
        // Of a control with a value (a slider): its range, its step and
        // where it is.
        double value = 0, minimum = 0, maximum = 0, step = 0;
        // Of a control with text (a field, a pop-up list's choice).
        QString text;

        QPoint centre() const { return extents.center(); }
    };
    // Decides on a control's name, role and states; the rest is read only
    // for the controls that match.
    using Match = std::function<bool(const Control&)>;

    // The showing controls of the process `pid` that match, in tree order.
    std::vector<Control> find(qint64 pid, const Match& matches) const;
    // The first showing control of `pid` named `name` (and of `role`, when
    // given: AT-SPI's role name, such as "push button"), once it shows.
    std::optional<Control> waitFor(qint64 pid, const QString& name, const QString& role = {}) const;
    std::optional<Control> waitFor(qint64 pid, const Match& matches) const;
    // From now on, keeps the name of each control a screen reader is told
    // became selected. Call it before the program starts: a program asks
    // which events are listened for as it joins the bus.
    void listenForSelections();
    // The names of the controls of `pid` told selected so far, oldest first.
    QStringList heardSelected(qint64 pid) const;
    // Every showing control of `pid`, one a line, indented by depth: what a
    // failure message shows when a control cannot be found.
    QString dump(qint64 pid) const;
    // Does the action `action` ("Press", "Toggle": the names the program
    // gives its actions) of the first showing control of `pid` that matches,
    // as a screen reader or voice control does, without the pointer or the
    // keyboard. False when no control matches or it offers no such action.
    bool doAction(qint64 pid, const Match& matches, const QString& action) const;
    // The showing controls of `pid` that have the keyboard focus, as "role:
    // name": the window's focused control, and a part of it (a sector of a
    // wheel) where it has one. Cheaper than find(): no control's details are read.
    QStringList focused(qint64 pid) const;

private:
    // The accessibility bus.
    QDBusConnection bus_{QString()};
    std::unique_ptr<SelectionListener> selections_;
};

// Matches a control by name and, when given, role.
AtspiScreen::Match named(const QString& name, const QString& role = {});

class QuilletProcess;

// What a test of the settings window needs beside the program: xdotool to
// drive it, its accessibility bus, a tray host to open the settings from,
// and a screen that reads the bus. The screen, or none with what is missing
// in `missing`.
std::unique_ptr<AtspiScreen> screenForSettings(QuilletProcess& quillet, QString& missing);

}  // namespace quillet::endtoend
