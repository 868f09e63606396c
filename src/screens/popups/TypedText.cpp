#include "screens/popups/TypedText.h"

#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

namespace gorath::TypedText {

bool IsSymbolOrUnassigned(char32_t character) {
    using enum Unicode::Category;
    const Unicode::Category category = Unicode::CategoryOf(character);
    if (category == So || category == Cs || category == Cn) return true;
    // A skin tone, the presentation selector or a tag (the letters that spell a region's flag) is
    // part of the emoji that it follows, and would be left behind on its own (a coloured square,
    // invisible letters) once that emoji is removed.
    return Unicode::IsEmojiModifier(character) || character == 0xFE0F ||
           (character >= 0xE0020 && character <= 0xE007F);
}

std::string RemoveEmojis(std::string_view input) {
    std::u32string letters;
    bool afterRemoved = false;
    for (const char32_t letter : Utf8::Decode(input)) {
        // A carriage return breaks the line as a line feed does. A joiner or a keycap frame
        // right after a removed character belonged to its emoji: kept, it would stay as an
        // invisible letter or frame the letter before. After a letter, a joiner shapes that
        // letter's script and stays.
        const bool removed = IsSymbolOrUnassigned(letter) ||
                             (afterRemoved && (letter == 0x200D || letter == 0x20E3));
        if (!removed && letter != U'\n' && letter != U'\r') letters += letter;
        afterRemoved = removed;
    }
    return Utf8::Encode(letters);
}

}  // namespace gorath::TypedText
