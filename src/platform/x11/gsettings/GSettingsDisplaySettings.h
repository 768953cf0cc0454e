#pragma once

#include <functional>
#include <optional>

#include "platform/x11/GnomeDisplaySettings.h"

struct _GSettings;
struct _GSettingsBackend;
struct _GSettingsSchemaSource;

namespace quillet {

// GNOME's display settings read through GSettings, where their schemas are
// installed. The only code that uses GIO: it lives in the GNOME settings
// module.
class GSettingsDisplaySettings final : public GnomeDisplaySettings {
public:
    // `schemas` and `backend`: where the settings are read, the desktop's
    // own when null (tests pass theirs).
    explicit GSettingsDisplaySettings(_GSettingsSchemaSource* schemas = nullptr, _GSettingsBackend* backend = nullptr);
    ~GSettingsDisplaySettings() override;
    GSettingsDisplaySettings(const GSettingsDisplaySettings&) = delete;
    GSettingsDisplaySettings& operator=(const GSettingsDisplaySettings&) = delete;

    void follow(std::function<void()> onChange) override { onChange_ = std::move(onChange); }
    std::optional<bool> enableAnimations() const override;
    std::optional<bool> highContrast() const override;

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
