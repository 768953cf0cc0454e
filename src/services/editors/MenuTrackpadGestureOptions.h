#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

#include "models/AppLanguage.h"

// The choices of a menu's trackpad tap as the menu editor offers them: off,
// then one tap per supported finger count, each naming the other menu that
// has that count now.
namespace quillet::MenuTrackpadGestureOptions {

struct Option {
    std::int64_t value = 0;
    QString title;
    bool operator==(const Option&) const = default;
};

// "%d-finger tap" and its translations: these titles have their own wording,
// apart from the interface texts.
QString fingerCountFormat(AppLanguage language);

// 0 titled `offTitle`, then 3, 4 and 5; a count in `owners` gets " — " and
// that menu's title after it.
std::vector<Option> options(const std::map<std::int64_t, QString>& owners, AppLanguage language,
                            const QString& offTitle);

}  // namespace quillet::MenuTrackpadGestureOptions
