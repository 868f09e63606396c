#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/json/Json.h"
#include "base/reflect/Enum.h"
#include "base/reflect/TypeInfo.h"

namespace gorath {

template <class T>
class Fields;

template <class T>
const TypeInfo& TypeOf();

/// A class with a field table: its own or an inherited `Describe`, or, for a class that cannot be
/// given one, a free function `DescribeFields(Fields<T>&)`.
template <class T>
concept Described = requires { &T::Describe; } || requires(Fields<T>& f) { DescribeFields(f); };

/// How a type is read from JSON, written and copied. A specialisation has
///
///     static void Read(T& value, const Json& json, ReadContext& context);
///     static Json Write(const T& value, const WriteContext& context);
///
/// and, where assignment is not enough because it may hold references,
///
///     static void Copy(const T& from, T& to, const CopyContext& context);
///
/// This general form serves classes with a field table.
template <class T>
struct Codec {
    static_assert(Described<T>, "this type needs a Describe function or a Codec");

    static void Read(T& value, const Json& json, ReadContext& context) {
        if (json.isNull()) return;
        // A value cannot change its class, but a name that does not fit is still an error.
        TypeRegistry::Choose(TypeOf<T>(), json, context);
        TypeOf<T>().Read(&value, json, context);
    }
    static Json Write(const T& value, const WriteContext& context) {
        return TypeOf<T>().Write(&value, context);
    }
    static void Copy(const T& from, T& to, const CopyContext& context) {
        if constexpr (std::is_copy_assignable_v<T>) to = from;
        TypeOf<T>().Copy(&from, &to, context);
    }
};

template <class T>
void CopyValue(const T& from, T& to, const CopyContext& context) {
    if constexpr (requires { Codec<T>::Copy(from, to, context); }) {
        Codec<T>::Copy(from, to, context);
    } else {
        to = from;
    }
}

/// Reads into a constructed value: what `json` does not mention stays as it is.
template <class T>
void ReadJson(T& value, const Json& json, ReadContext context = {}) {
    Codec<T>::Read(value, json, context);
}

template <class T>
T FromJson(const Json& json, ReadContext context = {}) {
    T value{};
    Codec<T>::Read(value, json, context);
    return value;
}

template <class T>
Json ToJson(const T& value, const WriteContext& context = {}) {
    return Codec<T>::Write(value, context);
}

template <class T>
inline constexpr ValueType valueTypeOf{
    typeid(T),
    [](void* value, const Json& json, ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), json, context);
    },
    [](const void* value, const WriteContext& context) {
        return Codec<T>::Write(*static_cast<const T*>(value), context);
    },
    [](const void* from, void* to, const CopyContext& context) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), context);
    },
    []() -> const TypeInfo& (*)() {
        if constexpr (Described<T>) return &TypeOf<T>;
        return nullptr;
    }(),
};

}  // namespace gorath

#include "base/reflect/StandardCodecs.h"
#include "base/reflect/ValueCodecs.h"
