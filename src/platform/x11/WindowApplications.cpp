/*
 * Turns managed windows into application records and picks an icon out of raw window data. The
 * functions share no state: processes() folds the windows into one record per pid, and
 * application() takes such a record with its desktop entry, if there is one. icon() works apart
 * from both, on a property's numbers alone.
 */
#include "platform/x11/WindowApplications.h"

#include <algorithm>

#include "models/WindowClassId.h"

namespace quillet::WindowApplications {

std::vector<ClientWindow> processes(const std::vector<ClientWindow>& windows) {
    std::vector<ClientWindow> result;
    for (const ClientWindow& window : windows) {
        auto it = std::find_if(result.begin(), result.end(), [&](const ClientWindow& p) { return p.pid == window.pid; });
        if (it == result.end()) {
            result.push_back(window);
            continue;
        }
        // Later windows only fill in the first one's record; its class names stay as they are,
        // even when empty.
        it->regular = it->regular || window.regular;
        // A GTK program's dialogs may not carry its ID; its main window does.
        if (it->applicationId.isEmpty()) it->applicationId = window.applicationId;
    }
    return result;
}

RunningApplication application(const ClientWindow& process, const std::optional<Entry>& entry) {
    RunningApplication app;
    app.processIdentifier = process.pid;
    app.isRegular = process.regular;
    const QString windowClass = process.className.isEmpty() ? process.instanceName : process.className;
    app.windowClassId = WindowClassId::of(windowClass);
    if (entry) {
        app.bundleIdentifier = entry->id;
        app.localizedName = entry->name;
        return app;
    }
    app.bundleIdentifier = app.windowClassId;
    if (!windowClass.isEmpty()) app.localizedName = windowClass;
    return app;
}

std::optional<QImage> icon(const std::vector<unsigned long>& netWmIcon, int side) {
    struct Offered {
        std::size_t at;
        int width, height;
    };
    std::optional<Offered> chosen;
    for (std::size_t at = 0; at + 2 <= netWmIcon.size();) {
        // The loop's condition keeps the subtraction below from wrapping, and the limit of 4096
        // keeps the product and the casts to int in range.
        const unsigned long width = netWmIcon[at], height = netWmIcon[at + 1];
        // A size that overruns what was read ends the list.
        if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
            width * height > netWmIcon.size() - at - 2)
            break;
        const Offered offered{at + 2, static_cast<int>(width), static_cast<int>(height)};
        const bool bigEnough = offered.width >= side;
        // With side 64 and widths 32, 128, 64, 48: 32 is taken first, 128 replaces it as big
        // enough, 64 replaces that as smaller, and 48 changes nothing.
        if (!chosen || (bigEnough && (chosen->width < side || offered.width < chosen->width)) ||
            (!bigEnough && chosen->width < side && offered.width > chosen->width))
            chosen = offered;
        at += 2 + width * height;
    }
    if (!chosen) return std::nullopt;
    QImage image(chosen->width, chosen->height, QImage::Format_ARGB32);
    for (int y = 0; y < chosen->height; ++y) {
        // Xlib gives 32-bit property items as longs, so where a long has 64 bits the upper half is
        // dropped.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < chosen->width; ++x)
            line[x] = static_cast<QRgb>(netWmIcon[chosen->at + std::size_t(y) * chosen->width + x] & 0xFFFFFFFF);
    }
    return image;
}

}  // namespace quillet::WindowApplications
