/*
 * Converts base's value types from and to JSON, behind the `Codec` specialisations of
 * ValueCodecs.h. `ValueCodec` only forwards to the `ReadValue` and `WriteValue` overloads; a type
 * without an overload of its own falls back to the templates, which work from a table of its float
 * members. Readers tell the accepted shapes apart by JSON kind and array length, and writers
 * produce a shape that the matching reader takes back. Text that does not parse, a wrong number of
 * components and keys out of order end in a `JsonError`.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "base/codec/Base64.h"
#include "base/codec/Guid.h"
#include "base/codec/Uri.h"
#include "base/math/Bounds.h"
#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "base/math/Quaternion.h"
#include "base/math/Rect.h"
#include "base/math/Vector4.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "base/time/DateTime.h"
#include "base/time/DateTimeOffset.h"

namespace gorath {
namespace {

template <class T>
struct NamedFloat {
    std::string_view name;
    float T::* member;
};

// The float members of each type, in the order that the array form uses, so reordering a table
// changes what existing data means. A type without a table gets the null pointer, on which
// `std::size` fails to compile.
template <class T>
constexpr auto components = nullptr;
template <>
constexpr NamedFloat<Vector2> components<Vector2>[] = {{"x", &Vector2::x}, {"y", &Vector2::y}};
template <>
constexpr NamedFloat<Vector3> components<Vector3>[] = {
    {"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}};
template <>
constexpr NamedFloat<Vector4> components<Vector4>[] = {
    {"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}};
template <>
constexpr NamedFloat<Quaternion> components<Quaternion>[] = {
    {"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}};
template <>
constexpr NamedFloat<Color> components<Color>[] = {
    {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
template <>
constexpr NamedFloat<Rect> components<Rect>[] = {
    {"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}};

// Components that the object leaves out keep their present value. An unknown key is an error only
// in strict reading.
template <class T>
void ReadNamedComponents(T& value, const Json& json, const ReadContext& context) {
    for (const auto& [key, number] : json.AsObject()) {
        const auto* component = std::ranges::find(components<T>, key, &NamedFloat<T>::name);
        if (component != std::end(components<T>)) {
            value.*component->member = FromJson<float>(number);
        } else if (context.isStrict) {
            throw JsonError(Format("there is no component \"{0}\"", key));
        }
    }
}

template <class T>
void ReadComponents(T& value, const Json& json, const ReadContext& context) {
    if (json.isObject()) return ReadNamedComponents(value, json, context);
    constexpr std::size_t count = std::size(components<T>);
    // A single number skips the count check, because the loop below gives it to every component: 2
    // read as a `Vector3` is (2, 2, 2).
    if (!json.isNumber() && json.AsArray().size() != count)
        throw JsonError(Format("expected {0} numbers", count));
    for (std::size_t i = 0; i < count; ++i) {
        value.*components<T>[i].member =
            FromJson<float>(json.isNumber() ? json : json.AsArray()[i]);
    }
}

bool IsArrayOf(const Json& json, std::size_t count) {
    return json.isArray() && json.AsArray().size() == count;
}

// Unwraps the result of a `TryParse` function, turning its empty result into an error that quotes
// the JSON and says what was expected.
template <class T>
T Parsed(std::optional<T> value, const Json& json, std::string_view what) {
    if (!value) throw JsonError(Format("{0} is not {1}", json.ToString(), what));
    return *std::move(value);
}

// Equal times pass, so two keys may share a moment. The keys are checked but never sorted.
template <class Keys>
void RequireInOrder(const Keys& keys) {
    if (!std::ranges::is_sorted(keys, {}, &Keys::value_type::time))
        throw JsonError("the keys are not in order of time");
}

// Reading.

template <class T>
void ReadValue(T& value, const Json& json, const ReadContext& context) {
    ReadComponents(value, json, context);
}

// The array length decides the meaning: three numbers are angles, four are the raw components. A
// single number becomes the same angle on all three axes.
void ReadValue(Quaternion& value, const Json& json, const ReadContext& context) {
    if (json.isNumber() || IsArrayOf(json, 3)) {
        value = Quaternion::Euler(FromJson<Vector3>(json));
    } else {
        ReadComponents(value, json, context);
    }
}

void ReadValue(Color& value, const Json& json, const ReadContext& context) {
    if (json.isText()) {
        // Numbers and triples go through `Vector3` so that alpha is not read from them. Passed to
        // `ReadComponents`, a grey of 0.5 would also set alpha to 0.5, and a triple would fail the
        // count of four.
        value = Parsed(Color::FromHex(json.AsText()), json, "a colour");
    } else if (json.isNumber() || IsArrayOf(json, 3)) {
        const auto [r, g, b] = FromJson<Vector3>(json);
        value = {r, g, b};
    } else {
        ReadComponents(value, json, context);
    }
}

void ReadValue(Bounds& value, const Json& json, const ReadContext& context) {
    value = {FromJson<Vector3>(json.At("center"), context),
             FromJson<Vector3>(json.At("extents"), context)};
}

void ReadValue(Curve& value, const Json& json, const ReadContext&) {
    if (json.isNumber()) {
        value = Curve::Constant(FromJson<float>(json));
        return;
    }
    // All rows are converted before the old keys are cleared, so a row that is not a list of
    // numbers leaves the curve untouched.
    const auto rows = FromJson<std::vector<std::vector<float>>>(json);
    value.keys.clear();
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 4)
            throw JsonError("a key is [time, value] or [time, value, in, out]");
        value.keys.push_back({row[0], row[1]});
    }
    // The order is checked before tangents are worked out, since those depend on neighbouring
    // keys.
    RequireInOrder(value.keys);
    value.StraightenTangents();
    // Given tangents go in last, because `StraightenTangents` runs over the whole curve and would
    // replace them. In [[0, 0], [1, 2, 0, 0]] the first key keeps its straightened tangents and
    // the second gets 0 and 0. Row and key share an index because nothing was sorted or skipped.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const auto& row = rows[i]; row.size() == 4)
            value.keys[i] = {row[0], row[1], row[2], row[3]};
    }
}

void ReadValue(Gradient& value, const Json& json, const ReadContext& context) {
    value.keys.clear();
    // An array that starts with a number is one colour, such as [1, 0, 0], and not a list of keys.
    // An empty array passes on to the loop and gives a gradient without keys.
    if (!json.isArray() || (!json.AsArray().empty() && json.AsArray()[0].isNumber())) {
        value.keys.push_back({0, FromJson<Color>(json, context)});
        return;
    }
    // Three colours have two gaps and land at 0, 0.5 and 1. Taking at least two entries keeps the
    // divisor at 1 for a lone colour, which then lands at 0.
    const auto gaps = static_cast<float>(std::max<std::size_t>(json.AsArray().size(), 2) - 1);
    for (const Json& key : json.AsArray()) {
        // Two elements can only be [time, colour], as a colour array has three or four. An untimed
        // key takes its time from its place among all keys, timed ones included: in [colour, [0.3,
        // colour], colour] the last stands at 1.
        const bool timed = IsArrayOf(key, 2);
        const float time = timed ? FromJson<float>(key.AsArray()[0])
                                 : static_cast<float>(value.keys.size()) / gaps;
        value.keys.push_back({time, FromJson<Color>(timed ? key.AsArray()[1] : key, context)});
    }
    RequireInOrder(value.keys);
}

/// The backend's dates are only ever text; says what came instead.
void RequireDateText(const Json& json, const ReadContext& context, std::string_view type) {
    // Applies only under `universalDates`; otherwise the date readers go straight to `AsText`.
    if (!context.universalDates || json.isText()) return;
    if (json.isNull()) throw JsonError(Format("Cannot convert null value to {0}.", type));
    // Indexed by the numeric value of `json.kind()`, so the names must stay in the order of that
    // enumeration.
    constexpr std::string_view kinds[] = {"Null", "Bool",  "Integer", "Real",
                                          "Text", "Array", "Object"};
    throw JsonError(Format("Unexpected token parsing date. Expected String, got {0}.",
                           kinds[static_cast<int>(json.kind())]));
}

void ReadValue(DateTime& value, const Json& json, const ReadContext& context) {
    RequireDateText(json, context, "DateTime");
    // The choice is made before parsing because it decides how the text is understood, not just
    // how the result is converted.
    const auto parse = context.universalDates ? DateTime::TryParseUtc : DateTime::TryParse;
    value = Parsed(parse(json.AsText()), json, "a date");
}

void ReadValue(DateTimeOffset& value, const Json& json, const ReadContext& context) {
    RequireDateText(json, context, "DateTimeOffset");
    value = Parsed(DateTimeOffset::TryParse(json.AsText()), json, "a date");
    // The text is parsed with its own offset first and then moved to UTC, which keeps the same
    // instant.
    if (context.universalDates) value = value.ToUniversalTime();
}

void ReadValue(TimeSpan& value, const Json& json, const ReadContext&) {
    value = Parsed(TimeSpan::TryParse(json.AsText()), json, "a time span");
}

void ReadValue(Guid& value, const Json& json, const ReadContext&) {
    value = Parsed(Guid::TryParse(json.AsText()), json, "a GUID");
}

void ReadValue(Uri& value, const Json& json, const ReadContext&) {
    // Null stands for the empty `Uri`, matching what the writer below gives for one.
    value = json.isNull() ? Uri() : Parsed(Uri::TryParse(json.AsText()), json, "an address");
}

void ReadValue(Bytes& value, const Json& json, const ReadContext&) {
    // Cleared first, so null gives no bytes and array elements are not appended to old contents.
    value.clear();
    if (json.isArray()) {
        for (const Json& byte : json.AsArray()) value.push_back(FromJson<std::uint8_t>(byte));
    } else if (!json.isNull()) {
        try {
            value = Base64::Decode(json.AsText());
        } catch (const FormatError& error) {
            // Rethrown as the error type that the other readers here use, so a caller need not
            // know about Base64.
            throw JsonError(error.what());
        }
    }
}

// Writing.

template <class T>
Json WriteValue(const T& value, const WriteContext&) {
    // Serves the types that have a component table; the overloads below win for their own types.
    Json object;
    for (const auto& [name, member] : components<T>) object[name] = value.*member;
    return object;
}

Json WriteValue(const Bounds& value, const WriteContext&) {
    return Json::Object{{"center", ToJson(value.center)}, {"extents", ToJson(value.extents)}};
}

Json WriteValue(const Curve& value, const WriteContext&) {
    Json::Array rows;
    // All four numbers are written even for straight keys, so reading them back does not work the
    // tangents out anew.
    for (const auto& [time, y, in, out] : value.keys)
        rows.emplace_back(Json::Array{time, y, in, out});
    return rows;
}

Json WriteValue(const Gradient& value, const WriteContext&) {
    Json::Array rows;
    // The time is written for each key, so uneven spacing survives; the reader recognises the pair
    // by its two elements.
    for (const auto& [time, color] : value.keys)
        rows.emplace_back(Json::Array{time, ToJson(color)});
    return rows;
}

Json WriteValue(const DateTime& value, const WriteContext& context) {
    // Only the `universalDates` form converts to UTC; the other writes the value's own clock time.
    return context.universalDates ? value.ToUniversalTime().ToString("O")
                                  : value.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

Json WriteValue(const DateTimeOffset& value, const WriteContext& context) {
    return (context.universalDates ? value.ToUniversalTime() : value).ToString();
}

Json WriteValue(const TimeSpan& value, const WriteContext&) {
    return value.ToString();
}

Json WriteValue(const Guid& value, const WriteContext&) {
    return value.ToString();
}

Json WriteValue(const Uri& value, const WriteContext&) {
    return value.empty() ? Json() : Json(value.ToString());
}

Json WriteValue(const Bytes& value, const WriteContext&) {
    return Base64::Encode(value);
}

}  // namespace

// The overloads must stay above these two members, which hand every type on to them.
template <class T>
void ValueCodec<T>::Read(T& value, const Json& json, ReadContext& context) {
    ReadValue(value, json, context);
}

template <class T>
Json ValueCodec<T>::Write(const T& value, const WriteContext& context) {
    return WriteValue(value, context);
}

template struct ValueCodec<Bounds>;
template struct ValueCodec<Color>;
template struct ValueCodec<Curve>;
template struct ValueCodec<DateTime>;
template struct ValueCodec<DateTimeOffset>;
template struct ValueCodec<Gradient>;
template struct ValueCodec<Guid>;
template struct ValueCodec<Quaternion>;
template struct ValueCodec<Rect>;
template struct ValueCodec<TimeSpan>;
template struct ValueCodec<Uri>;
template struct ValueCodec<Vector2>;
template struct ValueCodec<Vector3>;
template struct ValueCodec<Vector4>;
template struct ValueCodec<Bytes>;

}  // namespace gorath
