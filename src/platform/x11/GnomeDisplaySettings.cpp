/*
 * Follows two boolean GSettings keys, for animations and for high contrast. watch() prepares each
 * key at construction and leaves its settings null where the schema or key is missing; the getters
 * then answer nullopt and otherwise read the present value on each call. GSettings reports changes
 * through changed(), which passes them on to onChange_.
 */
#include "platform/x11/GnomeDisplaySettings.h"

#include <cstring>

// GLib's headers must not meet Qt's keywords.
#undef signals
#include <gio/gio.h>

namespace quillet {

GnomeDisplaySettings::GnomeDisplaySettings(std::function<void()> onChange, GSettingsSchemaSource* schemas,
                                           GSettingsBackend* backend)
    : onChange_(std::move(onChange)) {
    animations_ = watch(schemas, backend, "org.gnome.desktop.interface", "enable-animations");
    contrast_ = watch(schemas, backend, "org.gnome.desktop.a11y.interface", "high-contrast");
}

GnomeDisplaySettings::~GnomeDisplaySettings() {
    for (const Key& key : {animations_, contrast_}) {
        if (!key.settings) continue;
        // Others may hold a reference to the settings object and keep it alive, so the handler
        // must go first, or it would be called with a destroyed `this`.
        g_signal_handlers_disconnect_by_data(key.settings, this);
        g_object_unref(key.settings);
    }
}

GnomeDisplaySettings::Key GnomeDisplaySettings::watch(GSettingsSchemaSource* schemas, GSettingsBackend* backend,
                                                      const char* schemaId, const char* key) {
    // Asked for a schema that is not installed, GSettings ends the process:
    // look it up first.
    GSettingsSchemaSource* source = schemas ? schemas : g_settings_schema_source_get_default();
    if (!source) return {};
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema) return {};
    Key watched;
    // Reading a key that the schema lacks would end the process too.
    if (g_settings_schema_has_key(schema, key)) {
        watched = {g_settings_new_full(schema, backend, nullptr), key};
        // Connected without a key name, so changes of the schema's other keys arrive as well;
        // changed() filters them out.
        g_signal_connect(watched.settings, "changed", G_CALLBACK(&GnomeDisplaySettings::changed), this);
        // Changes are reported only of keys read since the handler came.
        read(watched);
    }
    // Releases the lookup's reference; the settings object holds its own.
    g_settings_schema_unref(schema);
    return watched;
}

std::optional<bool> GnomeDisplaySettings::read(const Key& key) {
    if (!key.settings) return std::nullopt;
    return g_settings_get_boolean(key.settings, key.name) != FALSE;
}

void GnomeDisplaySettings::changed(GSettings* settings, char* key, void* self) {
    auto* watcher = static_cast<GnomeDisplaySettings*>(self);
    for (const Key& watched : {watcher->animations_, watcher->contrast_})
        if (watched.settings == settings && std::strcmp(watched.name, key) == 0 && watcher->onChange_) watcher->onChange_();
}

std::optional<bool> GnomeDisplaySettings::enableAnimations() const { return read(animations_); }

std::optional<bool> GnomeDisplaySettings::highContrast() const { return read(contrast_); }

}  // namespace quillet
