/*
 * Stores a JSON value as a kind plus one field for each sort of content, and guards access by that
 * kind. The typed getters go through `Require`, which throws on a mismatch, while integers and
 * reals convert into each other where no fraction is lost. `Find` is the lookup that `At` and
 * `operator[]` build on; it does not throw, whereas those two do for a value of the wrong kind.
 */
#include "base/json/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace gorath {
namespace {

std::string NameOf(Json::Kind kind) {
    // Indexed by `Json::Kind`, so the order must follow that enum.
    constexpr std::array names{"null",   "true or false", "an integer", "a number",
                               "a text", "a list",        "an object"};
    return names[static_cast<std::size_t>(kind)];
}

// 0.1f widened directly would be 0.10000000149011612. Its shortest text is "0.1", and reading that
// as a double gives 0.1.
double ShortestDecimal(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double result = value;
    std::from_chars(digits.data(), end, result);
    return result;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Kept as 0 or 1 in `integer`, which is also what `operator==` compares.
Json::Json(bool value) : valueKind(Kind::Bool), integer(value) {}
Json::Json(float value) : Json(ShortestDecimal(value)) {}
Json::Json(double value) : valueKind(Kind::Real), real(value) {}
Json::Json(std::string value) : valueKind(Kind::Text), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would convert to `bool`. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array values) : valueKind(Kind::Array), elements(std::move(values)) {}
Json::Json(Object members) : valueKind(Kind::Object), members(std::move(members)) {}

// Defaulted outside the class because `Member` is still incomplete inside it.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

void Json::Require(Kind wanted) const {
    if (valueKind == wanted) return;
    throw JsonError("expected " + NameOf(wanted) + ", found " + NameOf(valueKind));
}

bool Json::AsBool() const {
    Require(Kind::Bool);
    return integer != 0;
}

std::int64_t Json::AsInteger() const {
    // 3.0 gives 3, while 3.5 and NaN fail the `trunc` test and infinity fails the range test;
    // these then raise the error in `Require`. The bound also keeps the cast defined.
    if (valueKind == Kind::Real && std::trunc(real) == real && std::abs(real) < 0x1p63) {
        return static_cast<std::int64_t>(real);
    }
    Require(Kind::Integer);
    if (isAboveSigned) throw JsonError(ToString() + " is out of range");
    return integer;
}

std::uint64_t Json::AsUnsigned() const {
    if (valueKind == Kind::Real && std::trunc(real) == real && real >= 0 && real < 0x1p64) {
        return static_cast<std::uint64_t>(real);
    }
    Require(Kind::Integer);
    // A negative `integer` is a real minus only without the flag. With it, the cast below restores
    // the unsigned value from its bits.
    if (!isAboveSigned && integer < 0) throw JsonError(ToString() + " is out of range");
    return static_cast<std::uint64_t>(integer);
}

double Json::AsNumber() const {
    // Read as signed, the largest unsigned value would come out as -1.
    if (valueKind == Kind::Integer && isAboveSigned) {
        return static_cast<double>(static_cast<std::uint64_t>(integer));
    }
    if (valueKind == Kind::Integer) return static_cast<double>(integer);
    Require(Kind::Real);
    return real;
}

const std::string& Json::AsText() const {
    Require(Kind::Text);
    return text;
}

const Json::Array& Json::AsArray() const {
    Require(Kind::Array);
    return elements;
}

Json::Array& Json::AsArray() {
    Require(Kind::Array);
    return elements;
}

const Json::Object& Json::AsObject() const {
    Require(Kind::Object);
    return members;
}

Json::Object& Json::AsObject() {
    Require(Kind::Object);
    return members;
}

// A linear search that returns the first match. Values other than objects have no members, so they
// give null. The pointer holds only until members are added or removed.
const Json* Json::Find(std::string_view key) const {
    for (const Member& member : members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    Require(Kind::Object);
    if (const Json* value = Find(key)) return *value;
    throw JsonError("\"" + std::string(key) + "\" is missing");
}

Json& Json::operator[](std::string_view key) {
    // Since a new member starts as null, this lets `value["a"]["b"]` build nested objects.
    if (isNull()) valueKind = Kind::Object;
    if (Json* value = Find(key)) return *value;
    // `AsObject` throws here for the remaining kinds. Adding may move the members, so references
    // from earlier calls become invalid.
    return AsObject().emplace_back(Member{std::string(key), Json()}).value;
}

// Does nothing when the key is missing or this is no object.
void Json::Remove(std::string_view key) {
    std::erase_if(members, [&](const Member& member) { return member.key == key; });
}

bool Json::operator==(const Json& other) const {
    if (valueKind != other.valueKind) {
        // An integer and a real are compared as doubles, so 1 equals 1.0.
        return isNumber() && other.isNumber() && AsNumber() == other.AsNumber();
    }
    // Handled apart because `real` shares its storage with `integer`, which must not be read here.
    if (valueKind == Kind::Real) return real == other.real;
    // Fields that the kind does not use are expected to be at their defaults. The flag tells the
    // largest unsigned value from -1, which has the same bits. Members are compared in order, so
    // two objects with the same members in another order differ.
    return integer == other.integer && isAboveSigned == other.isAboveSigned && text == other.text &&
           elements == other.elements && members == other.members;
}

}  // namespace gorath
