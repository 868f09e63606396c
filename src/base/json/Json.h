#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/JsonError.h"

namespace gorath {

enum class JsonStyle { Compact, Indented };

/// A JSON value. Objects keep the order of their members. Asking a value for another kind than its
/// own raises `JsonError`.
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Array, Object };

    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    static constexpr int defaultDepthLimit = 128;

    static Json Parse(std::string_view text, int depthLimit = defaultDepthLimit);

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : Json() {
        valueKind = Kind::Integer;
        integer = static_cast<std::int64_t>(value);
        if constexpr (std::unsigned_integral<Integer>) isAboveSigned = integer < 0;
    }
    /// Keeps the shortest decimal that reads back as `value`, so 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array values);
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    Kind kind() const { return valueKind; }
    bool isNull() const { return valueKind == Kind::Null; }
    bool isBool() const { return valueKind == Kind::Bool; }
    bool isNumber() const { return valueKind == Kind::Integer || valueKind == Kind::Real; }
    bool isText() const { return valueKind == Kind::Text; }
    bool isArray() const { return valueKind == Kind::Array; }
    bool isObject() const { return valueKind == Kind::Object; }

    bool AsBool() const;
    /// Also accepts a real without a fraction.
    std::int64_t AsInteger() const;
    /// The same for the unsigned range, which reaches past that of `AsInteger`.
    std::uint64_t AsUnsigned() const;
    /// An integer beyond the reach of `AsInteger`, which only `AsUnsigned` reads.
    bool isAboveSignedRange() const { return isAboveSigned; }
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of that key; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member of that key, which must be there.
    const Json& At(std::string_view key) const;
    /// The member of that key, added as null when missing. A null value becomes an object.
    Json& operator[](std::string_view key);
    void Remove(std::string_view key);

    std::string ToString(JsonStyle style = JsonStyle::Compact) const;

    bool operator==(const Json& other) const;

private:
    void Require(Kind wanted) const;

    Kind valueKind = Kind::Null;
    /// `integer` holds the bits of an unsigned value above the largest signed one.
    bool isAboveSigned = false;
    union {
        std::int64_t integer = 0;
        double real;
    };
    std::string text;
    Array elements;
    Object members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace gorath
