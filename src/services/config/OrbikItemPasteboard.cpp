#include "services/config/OrbikItemPasteboard.h"

#include "platform/Pasteboard.h"
#include "platform/Platform.h"

namespace quillet::OrbikItemPasteboard {

namespace {

// Versioned so that a later format never reads an item it cannot understand.
const QString type = QStringLiteral("io.quillet.Quillet.menu-item-v1");

}  // namespace

void copy(const OrbikItem& item, Pasteboard& pasteboard) {
    // Setting the data replaces everything else on the clipboard, plain text included.
    pasteboard.setData(type, json::writeBytes(item.toJson(), json::Style::Compact));
}

std::optional<OrbikItem> read(const Pasteboard& pasteboard) {
    const auto data = pasteboard.data(type);
    if (!data) return std::nullopt;
    try {
        return OrbikItem::fromJson(json::parse(*data));
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

void copy(const OrbikItem& item) { copy(item, *Platform::shared().pasteboard); }

std::optional<OrbikItem> read() { return read(*Platform::shared().pasteboard); }

}  // namespace quillet::OrbikItemPasteboard
