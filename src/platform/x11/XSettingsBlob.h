#pragma once

#include <map>
#include <optional>

#include <QByteArray>
#include <QString>

namespace quillet {

// The settings that the desktop's XSETTINGS manager publishes in the
// _XSETTINGS_SETTINGS property of its window ("Gtk/EnableAnimations",
// "Net/ThemeName", …): its integers and strings by name; colours are read
// past.
struct XSettingsBlob {
    std::map<QString, int> integers;
    std::map<QString, QString> strings;

    bool operator==(const XSettingsBlob&) const = default;

    // None when the data is cut short or holds a setting of an unknown type.
    static std::optional<XSettingsBlob> parse(const QByteArray& data);
};

}  // namespace quillet
