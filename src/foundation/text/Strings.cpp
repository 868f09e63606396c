/*
 * Keeps the known languages, the active one and its table of texts in one record held by the
 * world, and reads and writes JSON documents. Init has to come first, since SetLanguage searches
 * only the list that it fills; Get then answers from the table that SetLanguage read. The document
 * functions use none of this state. Tables are read through ParseDocument as well, so a language
 * file may be plain or compressed.
 */
#include "foundation/text/Strings.h"

#include <algorithm>
#include <array>
#include <istream>
#include <map>
#include <ostream>

#include "base/FormatError.h"
#include "base/Log.h"
#include "base/codec/Base64.h"
#include "base/codec/Gzip.h"
#include "base/json/JsonError.h"
#include "base/json/JsonStream.h"
#include "base/text/Utf8.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace gorath::Strings {
namespace {

constexpr std::string_view folder = "text";
constexpr std::string_view suffix = "_locale";
constexpr std::string_view defaultPrefix = "us";

using Table = std::map<std::string, std::string, std::less<>>;

// `language` and `map` belong together and change together in SetLanguage. `gibberish` acts only
// when Get answers, so switching it needs no new table.
struct Localisation {
    std::vector<StringsLanguage> languages;
    StringsLanguage language;
    Table map;
    bool gibberish = false;
};

// The pointer leads into the world's list and holds only until Init replaces that list.
const StringsLanguage* FindLanguage(std::string_view prefix) {
    const auto found = std::ranges::find(languages(), prefix, &StringsLanguage::prefix);
    return found == languages().end() ? nullptr : &*found;
}

Table ReadTable(const std::string& path) {
    Table table;
    const auto resource = Resources::Load<TextAsset>(path);
    try {
        // A missing resource counts as a null document: the table is then empty and nothing is
        // thrown.
        const Json document = resource ? ParseDocument(resource->text) : Json();
        if (document.isNull()) return table;
        for (const auto& [key, text] : document.AsObject()) {
            // A key with a null text is left out, so Get answers it like an unknown one.
            if (!text.isNull()) table[key] = text.AsText();
        }
    } catch (const JsonError& error) {
        // Said with the file's name: the reader's message alone gives only a position.
        throw JsonError((ContentFiles::root() / path).string() + ": " + error.what());
    } catch (const std::exception& error) {
        // Other failures while reading also get the path, but surface as a FormatError. The load
        // stands before the try, so what it throws passes unchanged.
        throw FormatError((ContentFiles::root() / path).string() + ": " + error.what());
    }
    return table;
}

}  // namespace

void Init() {
    std::vector<StringsLanguage> found;
    for (const std::string& path : ContentFiles::List(folder)) {
        // A path that ends in "/us_locale" gives the name "us_locale" and the prefix "us". Without
        // a slash, npos + 1 wraps to 0 and the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name.ends_with(suffix)) found.push_back({name.substr(0, name.rfind(suffix)), path});
    }
    World::Get<Localisation>().languages = std::move(found);
}

const std::vector<StringsLanguage>& languages() {
    return World::Get<Localisation>().languages;
}

StringsLanguage DefaultLanguage() {
    const StringsLanguage* language = FindLanguage(defaultPrefix);
    return language ? *language : StringsLanguage{};
}

const StringsLanguage& Language() {
    return World::Get<Localisation>().language;
}

void SetLanguage(const StringsLanguage& value) {
    Localisation& state = World::Get<Localisation>();
    const StringsLanguage* chosen = FindLanguage(value.prefix);
    if (!chosen) chosen = FindLanguage(defaultPrefix);

    if (!chosen) {
        Log::Error("No language found");
        // An empty table answers every key with the empty text, in both modes, as one that held
        // every key without a text would.
        state.map.clear();
        // With the record emptied, the next language found differs from it, and so its table is
        // read.
        state.language = {};
    } else if (*chosen != state.language) {
        // The table is read before anything is assigned. When that throws, language and table
        // still match, and asking again tries again. Choosing the language that is already active
        // reads nothing.
        state.map = ReadTable(chosen->path);
        state.language = *chosen;
    }
}

std::string Get(std::string_view keyString) {
    const Localisation& state = World::Get<Localisation>();
    const auto found = state.map.find(keyString);
    if (found == state.map.end()) return {};
    // Counts characters and not bytes, so that "é", two bytes long, becomes a single x.
    return state.gibberish ? std::string(Utf8::Length(found->second), 'x') : found->second;
}

bool Gibberish() {
    return World::Get<Localisation>().gibberish;
}

void SetGibberish(bool value) {
    World::Get<Localisation>().gibberish = value;
}

Bytes Zip(std::string_view str) {
    return Gzip::Compress(AsBytes(str));
}

void CopyTo(std::istream& src, std::ostream& dest) {
    std::array<char, 1024> block;
    // A short last block makes the read fail although it brought bytes, so the count decides: 1500
    // bytes are copied as 1024 and then 476.
    while (src.read(block.data(), block.size()) || src.gcount() > 0) {
        dest.write(block.data(), src.gcount());
    }
}

Json ParseDocument(std::string_view text) {
    // Base64 of the first three bytes of a gzip stream gives these four letters, and no JSON value
    // starts with an H, so the two forms cannot be confused.
    if (!text.starts_with("H4sI")) return Json::Parse(text);
    // Read as it unpacks: design data and whole players are large.
    JsonStream stream;
    Gzip::DecompressInto(Base64::Decode(text),
                         [&](ByteView block) { stream.Write(AsText(block)); });
    return stream.Finish();
}

std::string WriteDocument(const Json& document, bool compress) {
    const std::string text = document.ToString(JsonStyle::Indented);
    return compress ? Base64::Encode(Zip(text)) : text;
}

}  // namespace gorath::Strings
