/*
 * Turns the property the watcher holds into one colour, checks it whole before use, and emits
 * changed() only when the result differs from the last.
 */
#include "platform/x11/X11TrayColors.h"

#include "logging/PieLog.h"
#include "platform/x11/ManagerSelectionWatcher.h"

namespace quillet {

namespace {

constexpr std::size_t trayColorCardinals = 12;
constexpr unsigned long trayColorMaximum = 65535;

}  // namespace

X11TrayColors::X11TrayColors(std::shared_ptr<X11Connection> connection) {
    tray_ = std::make_unique<ManagerSelectionWatcher>(std::move(connection), "_NET_SYSTEM_TRAY_S",
                                                      "_NET_SYSTEM_TRAY_COLORS", "CARDINAL", [this] { update(); });
    // Takes in what the property already holds. Nobody can be connected to changed() yet, so a
    // user reads iconColor() first.
    update();
}

X11TrayColors::~X11TrayColors() = default;

std::optional<QColor> X11TrayColors::iconColorOf(const std::vector<unsigned long>& cardinals) {
    if (cardinals.size() != trayColorCardinals) return std::nullopt;
    // All twelve are checked, though three are used: one out of range makes the whole property
    // doubtful, and the cast below would turn 65536 into 0.
    for (const unsigned long value : cardinals)
        if (value > trayColorMaximum) return std::nullopt;
    return QColor::fromRgba64(quint16(cardinals[0]), quint16(cardinals[1]), quint16(cardinals[2]));
}

void X11TrayColors::update() {
    std::optional<QColor> read;
    if (const auto& property = tray_->property()) {
        if (property->format == 32) read = iconColorOf(property->items);
        // A tray that says something we cannot read is as one that says nothing.
        if (!read)
            qCWarning(PieLog::ui(), "the tray's colours are unreadable: %d values of %d bits",
                      int(property->items.size()), property->format);
    }
    // Two unreadable properties in a row are equal, both none, and so stay silent here.
    if (read == iconColor_) return;
    iconColor_ = read;
    emit changed();
}

}  // namespace quillet
