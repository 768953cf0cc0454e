#pragma once

#include <optional>

#include <QWidget>

#include "services/shell/PermissionNeeds.h"

class QLabel;

namespace quillet {

class DSFieldButton;
class DSLabel;
class GlyphLabel;
class LocalizationStore;
class NarrowStacking;
class PermissionsMonitor;

// The two permissions the configured features may need, live: a green "On",
// an orange "Required" where a configured menu needs a grant that is
// missing, and neither where nothing needs it. A missing accessibility grant
// has an Allow button that asks the desktop for it; input monitoring is no
// grant a program can ask for here, so its row shows the command the user
// runs instead, selectable to copy. How to grant is told only while the
// grant is missing. When Allow could not switch accessibility on, a line
// under its row says why, also to a screen reader, until a later Allow
// does or the grant comes. It reads the monitor's snapshot and asks it for
// a fresh reading each time it shows.
class PermissionAccessCard final : public QWidget {
    Q_OBJECT
public:
    // `neededGrants` reads what the configured features need; without it,
    // both grants are.
    PermissionAccessCard(LocalizationStore& localizer, PermissionsMonitor& monitor,
                         PermissionNeeds::Reader neededGrants = nullptr, QWidget* parent = nullptr);

    // Shows the monitor's snapshot against what the configured features need
    // now; done by itself whenever the snapshot or the language changes.
    void refresh();

    // One row: its status symbol, texts, and its Allow button or the
    // command to run; with a button, why it switched nothing on.
    struct Row {
        GlyphLabel* symbol = nullptr;
        DSLabel* title = nullptr;
        DSLabel* hint = nullptr;
        QLabel* command = nullptr;
        DSLabel* status = nullptr;
        DSFieldButton* allow = nullptr;
        DSLabel* failure = nullptr;
        NarrowStacking* stacking = nullptr;
    };
    const Row& accessibilityRow() const { return rows_[0]; }
    const Row& inputMonitoringRow() const { return rows_[1]; }

signals:
    // Why Allow switched nothing on came or went: the card is a line taller
    // or shorter.
    void failureShownChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A row with an Allow button running `request`, or, without one, the
    // command given.
    QWidget* makeRow(Row& row, std::function<void()> request, const QString& command);
    void requestAccessibility();
    void showAccessibilityFailure();

    LocalizationStore& localizer_;
    PermissionsMonitor& monitor_;
    PermissionNeeds::Reader neededGrants_;
    Row rows_[2];
    // Why the last Allow switched nothing on.
    std::optional<AccessibilityRequestFailure> accessibilityFailure_;
};

}  // namespace quillet
