#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What the Unicode database says of a character, and the English names of languages, from the
/// system's Unicode library rather than from tables of our own.
namespace gorath::Unicode {

/// The general categories, by their two-letter names.
enum class Category : std::uint8_t {
    Cn,  // not assigned
    Lu,
    Ll,
    Lt,
    Lm,
    Lo,
    Mn,
    Me,
    Mc,
    Nd,
    Nl,
    No,
    Zs,
    Zl,
    Zp,
    Cc,
    Cf,
    Co,
    Cs,  // surrogate
    Pd,
    Ps,
    Pe,
    Pc,
    Po,
    Sm,
    Sc,
    Sk,
    So,  // other symbol
    Pi,
    Pf,
};

/// A value beyond the code space is not assigned.
Category CategoryOf(char32_t character);

/// One of the marks that give the emoji before them a skin tone.
bool IsEmojiModifier(char32_t character);

/// The English name of the language of a locale such as "de_DE.UTF-8", "pt-BR" or "fr"; empty
/// when the language is not known ("C", "POSIX", "").
std::string LanguageName(std::string_view locale);

}  // namespace gorath::Unicode
