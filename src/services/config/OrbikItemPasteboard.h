#pragma once

#include <optional>

#include "models/OrbikItem.h"

namespace quillet {

class Pasteboard;

// Copies one menu item to the clipboard in the program's own format and reads
// it back, so an item copied in one menu preview can be pasted into another.
// Both fail silently: a read that finds nothing usable gives no item.
namespace OrbikItemPasteboard {

void copy(const OrbikItem& item, Pasteboard& pasteboard);
std::optional<OrbikItem> read(const Pasteboard& pasteboard);

// The same on the installed platform's clipboard.
void copy(const OrbikItem& item);
std::optional<OrbikItem> read();

}  // namespace OrbikItemPasteboard

}  // namespace quillet
