#pragma once

#include <functional>

#include <QLineEdit>

namespace quillet {

// The borderless field in which a menu's name is edited in its sidebar row.
// Return submits, Escape cancels, and giving up the focus is reported, except
// to a pop-up (the field's own context menu), which leaves the edit open.
class SidebarRenameField final : public QLineEdit {
    Q_OBJECT
public:
    explicit SidebarRenameField(QWidget* parent = nullptr);

    std::function<void()> onSubmit;
    std::function<void()> onCancel;
    std::function<void()> onFocusLost;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quillet
