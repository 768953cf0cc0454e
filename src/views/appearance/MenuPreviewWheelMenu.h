#pragma once

#include <memory>

#include "services/appearance/MenuPreviewContextMenu.h"

class QMenu;
class QWidget;

namespace quillet {

class Clipboard;
class LocalizationStore;
struct MenuPreviewHost;

// The wheel preview's context menu as the user sees it: "Remove command",
// "Copy item", "Paste item" and "Delete item", each where `entries` offers
// it, with its symbol, acting through `host`; copying and pasting only with
// a clipboard. It deletes itself once closed, and is not shown yet.
namespace MenuPreviewWheelMenu {

QMenu* make(const MenuPreviewContextMenu::Entries& entries, MenuPreviewHost& host,
            std::shared_ptr<Clipboard> clipboard, LocalizationStore& localizer, QWidget* parent);

}  // namespace MenuPreviewWheelMenu

}  // namespace quillet
