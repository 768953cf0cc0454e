#include "views/settings/SidebarMenuRename.h"

#include <algorithm>
#include <utility>

#include <QApplication>

#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarRenameField.h"

namespace quillet {

SidebarMenuRename::SidebarMenuRename(Hooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks)) {
    pendingSelect_.setSingleShot(true);
    connect(&pendingSelect_, &QTimer::timeout, this, [this] {
        if (const auto menuId = std::exchange(pendingSelectMenuId_, std::nullopt)) hooks_.select(*menuId);
    });
    pendingCommit_.setSingleShot(true);
    connect(&pendingCommit_, &QTimer::timeout, this, [this] {
        if (session_.isActive() && !fieldFocused()) commit();
    });
}

bool SidebarMenuRename::fieldFocused() const {
    // Read from the field itself: the focus may reach it before the request
    // below, handed on by the row's button as it hides.
    const SidebarMenuRow* row = session_.menuId() ? hooks_.rowOf(*session_.menuId()) : nullptr;
    return row && row->renameField() && row->renameField()->hasFocus();
}

void SidebarMenuRename::begin(const QUuid& menuId) {
    const std::shared_ptr<const PieConfiguration> config = hooks_.config.get();
    const auto menu =
        std::find_if(config->menus.begin(), config->menus.end(), [&](const Orbik& m) { return m.id == menuId; });
    if (menu == config->menus.end() || !session_.begin(*menu)) return;
    pendingCommit_.stop();
    pendingSelect_.stop();
    pendingSelectMenuId_.reset();
    hooks_.refresh();
    // Once the row shows its field.
    QMetaObject::invokeMethod(
        this,
        [this, menuId] {
            if (session_.menuId() != menuId) return;
            if (SidebarMenuRow* row = hooks_.rowOf(menuId)) row->focusRenameField();
        },
        Qt::QueuedConnection);
}

void SidebarMenuRename::commit() {
    pendingCommit_.stop();
    auto renamed = session_.commit(*hooks_.config.get());
    if (renamed) hooks_.config.set(std::make_shared<const PieConfiguration>(std::move(*renamed)));
    hooks_.refresh();
}

void SidebarMenuRename::cancel() {
    pendingCommit_.stop();
    session_.cancel();
    hooks_.refresh();
}

void SidebarMenuRename::rowClicked(const QUuid& menuId, bool own) {
    // While another menu's name is edited, a click on a menu of the user's
    // own may begin a double click that moves the edit there, dropping that
    // draft; only a click that stays single commits it and selects.
    if (own && session_.isActive() && session_.menuId() != menuId) {
        pendingSelectMenuId_ = menuId;
        pendingSelect_.start(QApplication::doubleClickInterval());
        return;
    }
    hooks_.select(menuId);
}

void SidebarMenuRename::submitFrom(const QUuid& menuId) {
    commit();
    hooks_.focusRow(menuId);
}

void SidebarMenuRename::cancelFrom(const QUuid& menuId) {
    cancel();
    hooks_.focusRow(menuId);
}

void SidebarMenuRename::fieldFocusLost(const QUuid& menuId) {
    // Only the field of the menu being renamed ends the edit: a field that
    // closes because another menu's rename began leaves that alone.
    if (session_.menuId() != menuId) return;
    // A press takes the focus (the window ends editing on a click outside
    // the field); it may begin a double click that moves the edit to
    // another menu and drops this draft.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        pendingCommit_.start(QApplication::doubleClickInterval());
        return;
    }
    commit();
}

}  // namespace quillet
