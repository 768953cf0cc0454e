#include "models/MenuAction.h"

#include <array>
#include <string_view>

#include "models/json/Json.h"

namespace quillet {

namespace {

// Kinds that older versions stored and that no longer exist; an item holding
// one keeps everything else and simply does nothing.
constexpr std::array<std::string_view, 4> removedSystemShortcutRawValues{
    "showDesktop", "notificationCenter", "launchpad", "stopScreenSaver"};

bool isRemoved(const QString& raw) {
    for (auto removed : removedSystemShortcutRawValues)
        if (raw == QLatin1String(removed.data(), static_cast<qsizetype>(removed.size()))) return true;
    return false;
}

MenuAction decodeCase(std::string_view name, const json::Json& payload) {
    json::ObjectReader reader(payload);
    if (name == "launchApp") return MenuAction::launchApp(reader.required<QString>("bundleIdentifier"));
    if (name == "openURL") return MenuAction::openURL(reader.required<QString>("url"));
    if (name == "keystroke") {
        const auto keyCode = reader.required<std::int64_t>("keyCode");
        return MenuAction::keystroke(keyCode, reader.required<std::int64_t>("modifiers"));
    }
    if (name == "systemShortcut") {
        const auto raw = reader.required<QString>("_0");
        if (isRemoved(raw)) return MenuAction::unassigned();
        if (auto kind = fromRaw<SystemActionKind>(raw)) return MenuAction::systemShortcut(*kind);
        return MenuAction::unassigned();
    }
    return MenuAction::snippet(reader.valueOr<QString>("text", {}));
}

}  // namespace

MenuAction MenuAction::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    // A hand-edited file may hold several cases; this order decides which one counts.
    if (reader.has("unassigned")) return unassigned();
    for (std::string_view name : {"launchApp", "openURL", "keystroke", "systemShortcut", "snippet"}) {
        if (const json::Json* payload = reader.find(name))
            return json::ObjectReader::at(name, [&] { return decodeCase(name, *payload); });
    }
    return unassigned();
}

json::Json MenuAction::toJson() const {
    struct Encoder {
        json::Json operator()(const LaunchApp& a) const {
            return wrap("launchApp", json::ObjectWriter().set("bundleIdentifier", a.bundleIdentifier));
        }
        json::Json operator()(const OpenURL& a) const { return wrap("openURL", json::ObjectWriter().set("url", a.url)); }
        json::Json operator()(const Keystroke& a) const {
            return wrap("keystroke", json::ObjectWriter().set("keyCode", a.keyCode).set("modifiers", a.modifiers));
        }
        json::Json operator()(const SystemShortcut& a) const {
            return wrap("systemShortcut", json::ObjectWriter().set("_0", a.kind));
        }
        json::Json operator()(const Snippet& a) const { return wrap("snippet", json::ObjectWriter().set("text", a.text)); }
        json::Json operator()(const Unassigned&) const { return wrap("unassigned", json::ObjectWriter()); }

        static json::Json wrap(std::string_view name, json::ObjectWriter payload) {
            return json::ObjectWriter().setJson(name, payload.take()).take();
        }
    };
    return std::visit(Encoder{}, value);
}

}  // namespace quillet
