#pragma once

#include <optional>

#include "models/OrbikItem.h"

namespace quillet {

class Clipboard;

// Copies one menu item to the clipboard in the program's own format and reads
// it back, so an item copied in one menu preview can be pasted into another.
// Both fail silently: a read that finds nothing usable gives no item.
namespace OrbikItemClipboard {

void copy(const OrbikItem& item, Clipboard& clipboard);
std::optional<OrbikItem> read(const Clipboard& clipboard);

// The same on the installed platform's clipboard.
void copy(const OrbikItem& item);
std::optional<OrbikItem> read();

}  // namespace OrbikItemClipboard

}  // namespace quillet
