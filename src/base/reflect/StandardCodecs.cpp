/*
 * Turns loosely typed JSON into numbers, text, enumeration values and shared records for the codec
 * templates, which stay thin by calling these functions. Scalars may arrive as text, and what does
 * not parse as text is left to the accessors of `Json`.
 */
#include <charconv>

#include "base/reflect/Codec.h"

namespace gorath::codec_detail {
namespace {

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12" parses, while "12px", " 12" and "" give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::uint64_t max) {
    // Numbers also come as text, which is the only way that they can be keys.
    const auto parsed = json.isText() ? ParseWhole<std::int64_t>(json.AsText()) : std::nullopt;
    const std::int64_t value = parsed ? *parsed : json.AsInteger();
    // `max` is unsigned, so a plain `>` would turn -1 into a huge number and reject it for a
    // signed type.
    if (value < min || std::cmp_greater(value, max)) {
        throw JsonError(std::to_string(value) + " is out of range");
    }
    return value;
}

// Kept apart from `ReadInteger`, whose signed result cannot hold the upper half of this range.
std::uint64_t ReadUnsigned(const Json& json) {
    if (json.isText()) {
        if (const auto parsed = ParseWhole<std::uint64_t>(json.AsText())) return *parsed;
    }
    return json.AsUnsigned();
}

double ReadReal(const Json& json) {
    const auto parsed = json.isText() ? ParseWhole<double>(json.AsText()) : std::nullopt;
    return parsed ? *parsed : json.AsNumber();
}

std::string ReadText(const Json& json) {
    if (json.isNull()) return {};
    return json.isNumber() || json.isBool() ? json.ToString() : json.AsText();
}

std::int64_t ReadEnum(const Json& json, const EnumInfo& names) {
    if (!json.isText()) return json.AsInteger();
    if (const auto value = names.ValueOf(json.AsText())) return *value;
    // Takes back what `WriteEnum` gives for a nameless value once a map has turned it into a text
    // key.
    if (const auto value = ParseWhole<std::int64_t>(json.AsText())) return *value;

    std::string known;
    for (const std::string_view name : names.names) known.append(known.empty() ? "" : ", ") += name;
    throw JsonError("\"" + json.AsText() + "\" is none of " + known);
}

Json WriteEnum(std::int64_t value, const EnumInfo& names) {
    const std::string_view name = names.NameOf(value);
    return name.empty() ? Json(value) : Json(name);
}

std::shared_ptr<void> ReadShared(const TypeInfo& declared, const Json& json, ReadContext& context) {
    const TypeInfo& type = TypeRegistry::Choose(declared, json, context);
    if (!type.create) throw JsonError("\"$type\" must name a kind of " + declared.name);
    const std::shared_ptr<void> record = type.create();
    type.Read(record.get(), json, context);
    // The result shares ownership of the whole record but points at its `declared` part, whose
    // address can differ under multiple inheritance. The caller casts the `void` pointer straight
    // to that class.
    return {record, type.Upcast(record.get(), declared)};
}

}  // namespace gorath::codec_detail
