#pragma once

#include <optional>

#include <QObject>
#include <QString>

namespace quillet {

// Whether the status item can really be seen. A tray icon the program made
// stays invisible when no panel hosts tray icons. The settings and the
// permissions windows show a banner while a problem is published.
class TrayIconStatus final : public QObject {
    Q_OBJECT

public:
    enum class Problem { notPlacedBySystem };

    static TrayIconStatus& shared();
    using QObject::QObject;

    // The case name, as the log writes it.
    static QString name(Problem problem);

    // No item, an item not shown, or no tray host: notPlacedBySystem.
    static std::optional<Problem> detectProblem(bool itemExists, bool itemVisible, bool trayHostPresent);

    std::optional<Problem> problem() const { return problem_; }
    void setProblem(std::optional<Problem> problem);

    // Whether the running desktop has settings of its panel that a program
    // can open; only then is there something for a button to open.
    static bool hasPanelSettings();
    // Opens them; a refusal is logged.
    static void openPanelSettings();

signals:
    void problemChanged();

private:
    std::optional<Problem> problem_;
};

}  // namespace quillet
