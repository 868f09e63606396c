#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/reflect/Codec.h"

/// The localisation table: every text that the player reads, by key. A language is a JSON object of
/// texts in content/text/, named for its prefix as in "us_locale". Main thread only.
namespace gorath::Strings {

/// The keys of the localisation library itself, of which there are none. The game's are in
/// `StringID`.
struct TextKeys {};

struct StringsLanguage {
    std::string prefix;
    std::string path;

    bool operator==(const StringsLanguage&) const = default;
};

/// Finds the languages. None is active until `SetLanguage`.
void Init();
const std::vector<StringsLanguage>& languages();
/// The language "us"; an empty record when there is none.
StringsLanguage DefaultLanguage();

const StringsLanguage& Language();
/// Only the prefix counts, and an unknown one selects the default. When the table cannot be read
/// this throws and the previous one stays.
void SetLanguage(const StringsLanguage& value);

/// Empty for an unknown key.
std::string Get(std::string_view keyString);

/// Turns every text into as many x, to show what is not localised.
bool Gibberish();
void SetGibberish(bool value);

// JSON text, either plain or as the Base64 of its gzip form, which starts with "H4sI". These are
// safe from any thread.

Bytes Zip(std::string_view str);
/// Copies what is left of `src` into `dest`, a block of 1024 bytes at a time, until a read gives
/// nothing.
void CopyTo(std::istream& src, std::ostream& dest);
Json ParseDocument(std::string_view text);
std::string WriteDocument(const Json& document, bool compress);

/// With `typeNameHandling`, objects carry their class under "$type".
template <class T>
T DeserializeObject(std::string_view s, bool typeNameHandling = false) {
    ReadContext context;
    context.typeNames = typeNameHandling;
    return FromJson<T>(ParseDocument(s), context);
}

template <class T>
std::string SerializeObject(const T& data, bool compress = false, bool typeNameHandling = false) {
    return WriteDocument(ToJson(data, {.typeNames = typeNameHandling}), compress);
}

}  // namespace gorath::Strings
