#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QSet>
#include <QUuid>

#include "services/settings/SettingsState.h"
#include "views/design/Binding.h"

class QCheckBox;

namespace quillet {

class DSFieldButton;
class LocalizationStore;

// The sheet where the user ticks the menus that receive the edited menu's
// style. It only edits the set of ticked identifiers, which its presenter
// owns: Apply (only with something ticked; Return) calls `onConfirm`, then
// `onDismiss`; Cancel (Escape, or closing the sheet) calls `onDismiss` alone
// and keeps what was ticked.
class ApplySharedMenuSettingsSheet final : public QDialog {
    Q_OBJECT
public:
    using Target = SettingsState::MenuTarget;

    ApplySharedMenuSettingsSheet(std::vector<Target> targets, Binding<QSet<QUuid>> selectedIds,
                                 std::function<void()> onConfirm, std::function<void()> onDismiss,
                                 LocalizationStore& localizer, QWidget* parent = nullptr);

    // One check box per target, in the order given.
    const std::vector<QCheckBox*>& targetRows() const { return rows_; }
    int dividerCount() const { return dividers_; }
    DSFieldButton* applyButton() const { return apply_; }
    DSFieldButton* cancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* targetRow(const QUuid& id, const QString& name);
    void refreshApply();
    void confirm();
    void dismiss();

    Binding<QSet<QUuid>> selectedIds_;
    std::function<void()> onConfirm_;
    std::function<void()> onDismiss_;
    std::vector<QCheckBox*> rows_;
    int dividers_ = 0;
    DSFieldButton* apply_;
    DSFieldButton* cancel_;
    bool dismissed_ = false;
};

}  // namespace quillet
