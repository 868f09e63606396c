#pragma once

#include <string>
#include <string_view>

/// What a player may type into a name.
namespace gorath::TypedText {

/// Whether a character is an "other symbol" (emoji, dingbats, arrows, box drawing and the like), a
/// surrogate, or has no character assigned. The marks that only shape an emoji (skin tones, the
/// emoji presentation selector, the tags of a flag) count with them.
bool IsSymbolOrUnassigned(char32_t character);

/// The text without line breaks, and without the characters above, nor the joiners and keycap
/// frames of the emoji they remove. Letters of every script, digits, punctuation and spaces stay.
std::string RemoveEmojis(std::string_view input);

}  // namespace gorath::TypedText
