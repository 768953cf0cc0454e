/*
 * Turns a set of optional entries into a QMenu whose actions call straight back into the preview's
 * host. `make` adds an action just where the matching field of `entries` is set, so the caller
 * settles beforehand what is offered. The actions keep the host by reference and the ids and the
 * clipboard by value: the host must outlive the menu, while `entries` need not.
 */
#include "views/appearance/MenuPreviewWheelMenu.h"

#include <functional>

#include <QMenu>

#include "extensions/SystemColors.h"
#include "platform/Clipboard.h"
#include "services/appearance/MenuPreviewHost.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/MenuAppearance.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet::MenuPreviewWheelMenu {

QMenu* make(const MenuPreviewContextMenu::Entries& entries, MenuPreviewHost& host,
            std::shared_ptr<Clipboard> clipboard, LocalizationStore& localizer, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QColor symbolColour = SystemColors::primaryLabel(stableMenuPalette(parent));
    auto add = [&](const char* symbol, L10nKey text, std::function<void()> action) {
        QAction* entry = menu->addAction(SymbolGlyphs::icon(QString::fromLatin1(symbol), 16, symbolColour),
                                         localizer.text(text));
        QObject::connect(entry, &QAction::triggered, menu, std::move(action));
    };
    if (const auto id = entries.removeEntryId)
        add("minus.circle", L10nKey::removeCommand,
            [&host, id = *id] { MenuPreviewContextMenu::removeAppSetEntry(host, id); });
    if (const auto id = entries.itemId; id && clipboard)
        add("doc.on.doc", L10nKey::copyItem,
            [&host, id = *id, clipboard] { MenuPreviewContextMenu::copyItem(host, id, *clipboard); });
    if (entries.paste)
        add("doc.on.clipboard", L10nKey::pasteItem, [&host, target = entries.pasteTargetId, clipboard] {
            MenuPreviewContextMenu::pasteItem(host, *clipboard, target);
        });
    // Delete stands apart behind a separator, and both depend on `itemId`, so a menu without an
    // item gets no trailing line.
    if (const auto id = entries.itemId) {
        menu->addSeparator();
        add("trash", L10nKey::deleteItem, [&host, id = *id] { MenuPreviewContextMenu::deleteItem(host, id); });
    }
    applyStableMenuAppearance(menu, parent);
    return menu;
}

}  // namespace quillet::MenuPreviewWheelMenu
