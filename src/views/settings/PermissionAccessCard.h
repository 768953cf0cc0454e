#pragma once

#include <QWidget>

class QLabel;

namespace quillet {

class DSFieldButton;
class DSLabel;
class GlyphLabel;
class LocalizationStore;
class PermissionsMonitor;

// The two permissions the triggers need, live: a green "On" or an orange
// "Required". A missing accessibility grant has an Allow button that asks the
// desktop for it; input monitoring is no grant a program can ask for here, so
// its row shows the command the user runs instead, selectable to copy. It
// reads the monitor's snapshot and asks it for a fresh reading each time it
// shows.
class PermissionAccessCard final : public QWidget {
    Q_OBJECT
public:
    PermissionAccessCard(LocalizationStore& localizer, PermissionsMonitor& monitor, QWidget* parent = nullptr);

    // One row: its status symbol, texts, and its Allow button or the
    // command to run.
    struct Row {
        GlyphLabel* symbol = nullptr;
        DSLabel* title = nullptr;
        DSLabel* hint = nullptr;
        QLabel* command = nullptr;
        DSLabel* status = nullptr;
        DSFieldButton* allow = nullptr;
    };
    const Row& accessibilityRow() const { return rows_[0]; }
    const Row& inputMonitoringRow() const { return rows_[1]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A row with an Allow button running `request`, or, without one, the
    // command given.
    QWidget* makeRow(Row& row, void (*request)(), const QString& command);
    void update();

    LocalizationStore& localizer_;
    PermissionsMonitor& monitor_;
    Row rows_[2];
};

}  // namespace quillet
