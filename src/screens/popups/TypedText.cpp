#include "screens/popups/TypedText.h"

#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

namespace gorath::TypedText {

bool IsSymbolOrUnassigned(char32_t character) {
    using enum Unicode::Category;
    const Unicode::Category category = Unicode::CategoryOf(character);
    if (category == So || category == Cs || category == Cn) return true;
    // A skin tone or the presentation selector is part of the emoji that it follows, and would be
    // left behind on its own (a coloured square, an invisible letter) once that emoji is removed.
    return Unicode::IsEmojiModifier(character) || character == 0xFE0F;
}

std::string RemoveEmojis(std::string_view input) {
    std::u32string letters = Utf8::Decode(input);
    std::erase_if(letters, [](char32_t letter) {
        return letter == U'\n' || letter == U'\r' || IsSymbolOrUnassigned(letter);
    });
    return Utf8::Encode(letters);
}

}  // namespace gorath::TypedText
