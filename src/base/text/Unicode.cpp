#include "base/text/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace gorath::Unicode {

// Our names follow the library's own order of the categories.
static_assert(static_cast<int>(Category::Cn) == U_UNASSIGNED);
static_assert(static_cast<int>(Category::Cs) == U_SURROGATE);
static_assert(static_cast<int>(Category::Sk) == U_MODIFIER_SYMBOL);
static_assert(static_cast<int>(Category::So) == U_OTHER_SYMBOL);
static_assert(static_cast<int>(Category::Pf) == U_CHAR_CATEGORY_COUNT - 1);

Category CategoryOf(char32_t character) {
    if (character > 0x10FFFF) return Category::Cn;
    return static_cast<Category>(u_charType(static_cast<UChar32>(character)));
}

bool IsEmojiModifier(char32_t character) {
    return character <= 0x10FFFF &&
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_MODIFIER);
}

std::string LanguageName(std::string_view locale) {
    // The language is what comes before the country, the encoding or the variant.
    const std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    if (code.size() < 2 || code.size() > 3) return {};
    const icu::Locale language(code.c_str());
    icu::UnicodeString name;
    language.getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string text;
    name.toUTF8String(text);
    // A code that the library does not know comes back as it was given.
    return text == language.getLanguage() ? std::string() : text;
}

}  // namespace gorath::Unicode
