/*
 * Translates an item's action between its variant and a JSON object whose key names the case.
 * Reading finds the first known key and hands its payload to decodeCase; writing visits the
 * variant and emits exactly one key. The case and payload names are spelled out on both sides and
 * must stay in step.
 */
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

// Expects one of the five names fromJson loops over. Any name not tested here falls through to
// snippet, so a new case needs its own branch.
MenuAction decodeCase(std::string_view name, const json::Json& payload) {
    json::ObjectReader reader(payload);
    if (name == "launchApp") return MenuAction::launchApp(reader.required<QString>("bundleIdentifier"));
    if (name == "openURL") return MenuAction::openURL(reader.required<QString>("url"));
    if (name == "keystroke") {
        // Read into a local first because C++ leaves the evaluation order of arguments open; this
        // way keyCode is always read before modifiers.
        const auto keyCode = reader.required<std::int64_t>("keyCode");
        return MenuAction::keystroke(keyCode, reader.required<std::int64_t>("modifiers"));
    }
    if (name == "systemShortcut") {
        // A removed kind and an unknown one both end as unassigned, so an unfamiliar string does
        // not fail the item.
        const auto raw = reader.required<QString>("_0");
        if (isRemoved(raw)) return MenuAction::unassigned();
        if (auto kind = fromRaw<SystemActionKind>(raw)) return MenuAction::systemShortcut(*kind);
        return MenuAction::unassigned();
    }
    // Unlike the other payloads, a snippet may lack its member and then has empty text.
    return MenuAction::snippet(reader.valueOr<QString>("text", {}));
}

}  // namespace

MenuAction MenuAction::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    // A hand-edited file may hold several cases; this order decides which one counts.
    if (reader.has("unassigned")) return unassigned();
    // With both "openURL" and "snippet" present, openURL wins and the snippet is ignored.
    for (std::string_view name : {"launchApp", "openURL", "keystroke", "systemShortcut", "snippet"}) {
        if (const json::Json* payload = reader.find(name))
            return json::ObjectReader::at(name, [&] { return decodeCase(name, *payload); });
    }
    // No known key, as in an empty object, means no action and is not an error.
    return unassigned();
}

void MenuAction::writeMembers(json::ObjectWriter& out) const {
    // Each case is an object of one key, the case's name, holding its payload.
    struct Writer {
        json::ObjectWriter& out;
        void operator()(const LaunchApp& a) const {
            out.setObject("launchApp", [&](auto& payload) { payload.set("bundleIdentifier", a.bundleIdentifier); });
        }
        void operator()(const OpenURL& a) const {
            out.setObject("openURL", [&](auto& payload) { payload.set("url", a.url); });
        }
        void operator()(const Keystroke& a) const {
            out.setObject("keystroke", [&](auto& payload) { payload.set("keyCode", a.keyCode).set("modifiers", a.modifiers); });
        }
        void operator()(const SystemShortcut& a) const {
            out.setObject("systemShortcut", [&](auto& payload) { payload.set("_0", a.kind); });
        }
        void operator()(const Snippet& a) const {
            out.setObject("snippet", [&](auto& payload) { payload.set("text", a.text); });
        }
        // The empty payload matters: fromJson looks only for the key.
        void operator()(const Unassigned&) const { out.setObject("unassigned", [](auto&) {}); }
    };
    // std::visit needs an overload for each alternative, so a case added to Value without a writer
    // does not compile.
    std::visit(Writer{out}, value);
}

json::Json MenuAction::toJson() const { return json::encode(*this); }

}  // namespace quillet
