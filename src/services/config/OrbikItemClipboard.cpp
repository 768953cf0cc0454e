#include "services/config/OrbikItemClipboard.h"

#include "models/json/Json.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"

namespace quillet::OrbikItemClipboard {

namespace {

// Versioned so that a later format never reads an item it cannot understand.
const QString type = QStringLiteral("io.quillet.Quillet.menu-item-v1");

}  // namespace

void copy(const OrbikItem& item, Clipboard& clipboard) {
    // Setting the data replaces everything else on the clipboard, plain text included.
    clipboard.setData(type, json::writeBytes(item.toJson(), json::Style::Compact));
}

std::optional<OrbikItem> read(const Clipboard& clipboard) {
    const auto data = clipboard.data(type);
    if (!data) return std::nullopt;
    try {
        return OrbikItem::fromJson(json::parse(*data));
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

void copy(const OrbikItem& item) { copy(item, *Platform::shared().clipboard); }

std::optional<OrbikItem> read() { return read(*Platform::shared().clipboard); }

}  // namespace quillet::OrbikItemClipboard
