#pragma once

#include <QWidget>

class QLabel;

namespace quillet {

class DSFieldButton;
class DSLabel;
class LocalizationStore;
class PermissionsMonitor;

// The two permissions the triggers need, live: a green "On" or an orange
// "Required" with an Allow button that asks for the missing grant. It reads
// the monitor's snapshot and asks it for a fresh reading each time it shows.
class PermissionAccessCard final : public QWidget {
    Q_OBJECT
public:
    PermissionAccessCard(LocalizationStore& localizer, PermissionsMonitor& monitor, QWidget* parent = nullptr);

    // One row: its status symbol, texts and Allow button.
    struct Row {
        QLabel* symbol = nullptr;
        DSLabel* title = nullptr;
        DSLabel* hint = nullptr;
        DSLabel* status = nullptr;
        DSFieldButton* allow = nullptr;
    };
    const Row& accessibilityRow() const { return rows_[0]; }
    const Row& inputMonitoringRow() const { return rows_[1]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeRow(Row& row, void (*request)());
    void update();

    LocalizationStore& localizer_;
    PermissionsMonitor& monitor_;
    Row rows_[2];
};

}  // namespace quillet
