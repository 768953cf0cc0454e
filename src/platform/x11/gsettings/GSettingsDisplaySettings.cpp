/*
 * Reads two boolean GNOME settings, one for animations and one for high contrast, and calls one
 * callback when either changes. The constructor opens and connects each through watch(), the two
 * getters ask GSettings afresh through read(), and changed() picks out the signals that concern
 * them. A setting whose schema or key is absent keeps a null `settings`, which reads as no value
 * and is passed over at destruction.
 */
#include "platform/x11/gsettings/GSettingsDisplaySettings.h"

#include <cstring>

#include <gio/gio.h>

namespace quillet {

GSettingsDisplaySettings::GSettingsDisplaySettings(GSettingsSchemaSource* schemas, GSettingsBackend* backend) {
    animations_ = watch(schemas, backend, "org.gnome.desktop.interface", "enable-animations");
    contrast_ = watch(schemas, backend, "org.gnome.desktop.a11y.interface", "high-contrast");
}

GSettingsDisplaySettings::~GSettingsDisplaySettings() {
    for (const Key& key : {animations_, contrast_}) {
        if (!key.settings) continue;
        // The handlers carry `this`, and others may still hold the GSettings object: they go
        // before the reference does, or a later change would call into a destroyed watcher.
        g_signal_handlers_disconnect_by_data(key.settings, this);
        g_object_unref(key.settings);
    }
}

// `key` is kept as a bare pointer, so it must outlive the watcher; the constructor passes
// literals.
GSettingsDisplaySettings::Key GSettingsDisplaySettings::watch(GSettingsSchemaSource* schemas, GSettingsBackend* backend,
                                                              const char* schemaId, const char* key) {
    // Asked for a schema that is not installed, GSettings ends the process:
    // look it up first.
    GSettingsSchemaSource* source = schemas ? schemas : g_settings_schema_source_get_default();
    if (!source) return {};
    // TRUE searches the parent sources too.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema) return {};
    Key watched;
    // Reading a key that its schema lacks would end the process as well.
    if (g_settings_schema_has_key(schema, key)) {
        watched = {g_settings_new_full(schema, backend, nullptr), key};
        g_signal_connect(watched.settings, "changed", G_CALLBACK(&GSettingsDisplaySettings::changed), this);
        // Changes are reported only of keys read since the handler came.
        read(watched);
    }
    g_settings_schema_unref(schema);
    return watched;
}

std::optional<bool> GSettingsDisplaySettings::read(const Key& key) {
    if (!key.settings) return std::nullopt;
    return g_settings_get_boolean(key.settings, key.name) != FALSE;
}

void GSettingsDisplaySettings::changed(GSettings* settings, char* key, void* self) {
    auto* watcher = static_cast<GSettingsDisplaySettings*>(self);
    // The signal is connected for the whole schema, so other keys arrive here too and fail the
    // name test. `onChange_` is empty until follow() is called.
    for (const Key& watched : {watcher->animations_, watcher->contrast_})
        if (watched.settings == settings && std::strcmp(watched.name, key) == 0 && watcher->onChange_) watcher->onChange_();
}

std::optional<bool> GSettingsDisplaySettings::enableAnimations() const { return read(animations_); }

std::optional<bool> GSettingsDisplaySettings::highContrast() const { return read(contrast_); }

}  // namespace quillet

// The module's one export; everything else in it stays hidden.
extern "C" __attribute__((visibility("default"))) quillet::GnomeDisplaySettings* quillet_make_gnome_display_settings() {
    return new quillet::GSettingsDisplaySettings();
}
