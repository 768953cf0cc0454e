/*
 * Lists the interface languages and pairs each with the short code that stands for it as text.
 */
#pragma once

#include "models/json/RawEnum.h"

namespace quillet {

// The interface languages, in the order the language picker lists them.
enum class AppLanguage {
    // The order is also an index: AppSubMenuEntry.cpp casts a language to a position in its title
    // arrays, so a change of order here must be made there too.
    russian,
    english,
    chinese,
    hindi,
    spanish,
    arabic,
    french,
    bengali,
    portuguese,
    urdu,
    indonesian,
    german,
    japanese,
};

template <>
struct RawValues<AppLanguage> {
    static constexpr std::string_view typeName = "AppLanguage";
    // The size must match the entries: one too few would leave a pair of russian and an empty
    // code.
    static constexpr std::array<std::pair<AppLanguage, std::string_view>, 13> table{{
        {AppLanguage::russian, "ru"},
        {AppLanguage::english, "en"},
        {AppLanguage::chinese, "zh"},
        {AppLanguage::hindi, "hi"},
        {AppLanguage::spanish, "es"},
        {AppLanguage::arabic, "ar"},
        {AppLanguage::french, "fr"},
        {AppLanguage::bengali, "bn"},
        {AppLanguage::portuguese, "pt"},
        {AppLanguage::urdu, "ur"},
        {AppLanguage::indonesian, "id"},
        {AppLanguage::german, "de"},
        {AppLanguage::japanese, "ja"},
    }};
};

}  // namespace quillet
