#pragma once

#include <functional>
#include <optional>

struct _GSettings;
struct _GSettingsBackend;
struct _GSettingsSchemaSource;

namespace quillet {

// GNOME's own settings of animations and contrast
// (org.gnome.desktop.interface enable-animations,
// org.gnome.desktop.a11y.interface high-contrast), where their schemas are
// installed, followed as they change.
class GnomeDisplaySettings final {
public:
    // `schemas` and `backend`: where the settings are read, the desktop's
    // own when null (tests pass theirs).
    explicit GnomeDisplaySettings(std::function<void()> onChange, _GSettingsSchemaSource* schemas = nullptr,
                                  _GSettingsBackend* backend = nullptr);
    ~GnomeDisplaySettings();
    GnomeDisplaySettings(const GnomeDisplaySettings&) = delete;
    GnomeDisplaySettings& operator=(const GnomeDisplaySettings&) = delete;

    // None where the desktop has no such setting.
    std::optional<bool> enableAnimations() const;
    std::optional<bool> highContrast() const;

private:
    struct Key {
        _GSettings* settings = nullptr;
        const char* name = nullptr;
    };
    Key watch(_GSettingsSchemaSource* schemas, _GSettingsBackend* backend, const char* schema, const char* key);
    static std::optional<bool> read(const Key& key);
    static void changed(_GSettings* settings, char* key, void* self);

    std::function<void()> onChange_;
    Key animations_;
    Key contrast_;
};

}  // namespace quillet
