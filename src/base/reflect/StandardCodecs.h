/*
 * Picks by type, at compile time, how a value goes to and from JSON. Scalars rely on the plain
 * functions in `codec_detail`, while containers call the codec of what they hold, so nested types
 * unfold by recursion with one context handed down. An error on its way out gains an index or a
 * key at each container it passes. Containers copy through `CopyValue` instead of assignment, so
 * that a `Ref` deep inside them is still remapped.
 */
#pragma once

// The codecs of the standard library's types and of Ref. Included by Codec.h.

#include <array>
#include <limits>

#include "base/reflect/Codec.h"

namespace gorath {

namespace codec_detail {

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::uint64_t max);
std::uint64_t ReadUnsigned(const Json& json);
double ReadReal(const Json& json);
std::string ReadText(const Json& json);
std::int64_t ReadEnum(const Json& json, const EnumInfo& names);
Json WriteEnum(std::int64_t value, const EnumInfo& names);
/// Makes the class that `json` names and reads it; the result points at its `declared` part.
std::shared_ptr<void> ReadShared(const TypeInfo& declared, const Json& json, ReadContext& context);

template <class T>
void ReadElement(T& element, const Json::Array& array, std::size_t index, ReadContext& context) {
    try {
        Codec<T>::Read(element, array[index], context);
    } catch (JsonError& error) {
        // The error is caught by reference and rethrown as the same object, so the position is
        // built up from the innermost level outwards.
        error.EnterElement(index);
        throw;
    }
}

template <class Sequence>
Json WriteElements(const Sequence& sequence, const WriteContext& context) {
    Json::Array array;
    for (const auto& element : sequence) {
        array.push_back(Codec<typename Sequence::value_type>::Write(element, context));
    }
    return array;
}

}  // namespace codec_detail

template <>
struct Codec<Json> {
    static void Read(Json& value, const Json& json, ReadContext&) { value = json; }
    static Json Write(const Json& value, const WriteContext&) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(bool& value, const Json& json, ReadContext&) { value = json.AsBool(); }
    static Json Write(bool value, const WriteContext&) { return value; }
};

// `bool` is integral too, but its full specialisation above takes precedence.
template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext&) {
        using Limits = std::numeric_limits<T>;
        // Only 64-bit unsigned types can exceed the signed range. The others pass through
        // `ReadInteger` with their own limits, so 300 for a `std::uint8_t` throws instead of
        // wrapping to 44.
        if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(std::uint64_t)) {
            value = static_cast<T>(codec_detail::ReadUnsigned(json));
        } else {
            value = static_cast<T>(codec_detail::ReadInteger(json, Limits::min(), Limits::max()));
        }
    }
    static Json Write(T value, const WriteContext&) { return value; }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext&) {
        value = static_cast<T>(codec_detail::ReadReal(json));
    }
    static Json Write(T value, const WriteContext&) { return value; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Json& json, ReadContext&) {
        value = codec_detail::ReadText(json);
    }
    static Json Write(const std::string& value, const WriteContext&) { return value; }
};

template <NamedEnum E>
struct Codec<E> {
    static void Read(E& value, const Json& json, ReadContext&) {
        // The `E{}` merely selects the `DescribeEnum` overload; its value is not used.
        value = static_cast<E>(codec_detail::ReadEnum(json, DescribeEnum(E{})));
    }
    static Json Write(E value, const WriteContext&) {
        return codec_detail::WriteEnum(static_cast<std::int64_t>(value), DescribeEnum(value));
    }
};

/// A value that can be null.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        // Empty text is how some writers say "no date" or "no number".
        constexpr bool isText = std::is_constructible_v<T, std::string>;
        // Types that can be made from text keep "" as a value, so an optional string can be
        // present and empty.
        if (json.isNull() || (!isText && json == Json(""))) return value.reset();
        // A value already present is read in place, so a record keeps the fields that the JSON
        // leaves out. An absent one starts from its defaults.
        Codec<T>::Read(value ? *value : value.emplace(), json, context);
    }
    static Json Write(const std::optional<T>& value, const WriteContext& context) {
        return value ? Codec<T>::Write(*value, context) : Json();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to,
                     const CopyContext& context) {
        // Drops the old value first, so nothing of it shows through in the copy. `from` and `to`
        // must be different objects, here and in the vector and map codecs, because the target is
        // emptied before the source is read.
        to.reset();
        if (from) CopyValue(*from, to.emplace(), context);
    }
};

/// Reading replaces the elements.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Json& json, ReadContext& context) {
        // Clearing comes before the null test, so null gives an empty vector.
        value.clear();
        if (json.isNull()) return;
        value.reserve(json.AsArray().size());
        for (std::size_t i = 0; i < json.AsArray().size(); ++i) {
            // Each element starts from `T{}`, so fields missing from the JSON get their defaults
            // and nothing from the earlier contents. The separate variable also lets
            // `std::vector<bool>` work, whose elements cannot be bound to a `T&`.
            T element{};
            codec_detail::ReadElement(element, json.AsArray(), i, context);
            value.push_back(std::move(element));
        }
    }
    static Json Write(const std::vector<T>& value, const WriteContext& context) {
        return codec_detail::WriteElements(value, context);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& context) {
        to.clear();
        to.reserve(from.size());
        for (const T& original : from) {
            T element{};
            CopyValue(original, element, context);
            to.push_back(std::move(element));
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& value, const Json& json, ReadContext& context) {
        // The size is checked before any element is touched, so a list of the wrong length leaves
        // the array as it was. Elements are then read in place and keep what the JSON does not
        // mention.
        if (json.AsArray().size() != N)
            throw JsonError("expected " + std::to_string(N) + " values");
        for (std::size_t i = 0; i < N; ++i) {
            codec_detail::ReadElement(value[i], json.AsArray(), i, context);
        }
    }
    static Json Write(const std::array<T, N>& value, const WriteContext& context) {
        return codec_detail::WriteElements(value, context);
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to,
                     const CopyContext& context) {
        for (std::size_t i = 0; i < N; ++i) CopyValue(from[i], to[i], context);
    }
};

/// Any map keyed by text, integer or enumeration. Reading replaces the entries.
template <class Map>
    requires(!Described<Map> && requires { typename Map::mapped_type; })
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(Map& map, const Json& json, ReadContext& context) {
        map.clear();
        if (json.isNull()) return;
        for (const auto& [name, member] : json.AsObject()) {
            // With type names off, "$type" is an ordinary key of the map.
            if (context.typeNames && name == "$type") continue;
            try {
                Key key{};
                // The key goes through its own codec as JSON text, which is how "7" becomes 7 in a
                // map keyed by integers.
                Codec<Key>::Read(key, Json(name), context);
                // `map[key]` makes the entry before it is read. Names that give the same key, such
                // as "7" and "07" for an integer, share one entry, and the later is read over the
                // earlier.
                Codec<Value>::Read(map[key], member, context);
            } catch (JsonError& error) {
                error.EnterMember(name);
                throw;
            }
        }
    }
    static Json Write(const Map& map, const WriteContext& context) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            const Json name = Codec<Key>::Write(key, context);
            // Member names must be text, so an integer key, or an enumeration value without a
            // name, is written out as its digits.
            members.push_back({name.isText() ? name.AsText() : name.ToString(),
                               Codec<Value>::Write(value, context)});
        }
        return members;
    }
    static void Copy(const Map& from, Map& to, const CopyContext& context) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(value, to[key], context);
    }
};

/// A record with an identity, or of a class that "$type" chooses. A copy shares it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        if (json.isNull()) return value.reset();
        // A class with its own `ReadShared` decides itself which object the JSON stands for.
        // Others get a new record from the type table.
        if constexpr (requires { Record::template ReadShared<Record>(json, context); }) {
            value = Record::template ReadShared<Record>(json, context);
        } else {
            // The cast from `void` is valid because the pointer already addresses the `Record`
            // part.
            value =
                static_pointer_cast<T>(codec_detail::ReadShared(TypeOf<Record>(), json, context));
        }
    }
    static Json Write(const std::shared_ptr<T>& value, const WriteContext& context) {
        if (!value) return {};
        if constexpr (requires { value->WriteShared(); }) {
            return value->WriteShared();
        } else {
            if constexpr (std::is_polymorphic_v<T>) {
                const T& record = *value;
                // `typeid` of a reference to a polymorphic object gives its actual class, so a
                // derived record held by a base pointer is written with its own fields. If the
                // registry does not find that class, the declared class's table is used below.
                if (const TypeInfo* exact = TypeRegistry::Find(typeid(record))) {
                    // The table expects the address of the complete object, which `dynamic_cast`
                    // to `void` yields even when the base part lies elsewhere in it.
                    return exact->Write(dynamic_cast<const void*>(&record), context);
                }
            }
            return TypeOf<Record>().Write(value.get(), context);
        }
    }
};

/// Read from a name that the context resolves, remapped by a copy, and never written.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, ReadContext& context) {
        // Lets `Resolve` test candidates against `T` without knowing the type at compile time.
        const ReferenceKind kind{
            typeid(T), [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }};
        // The pointer comes back as a `Tracked`, and one that is not a `T` leaves the reference
        // null.
        value = json.isNull() ? nullptr : dynamic_cast<T*>(context.Resolve(json, kind));
    }
    // The null makes `TypeInfo::WriteFields` leave the member out unless null members are wanted.
    static Json Write(const Ref<T>&, const WriteContext&) { return {}; }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyContext& context) {
        // An empty reference reaches `Remap` as null, so an override has to accept null.
        to = dynamic_cast<T*>(context.Remap(dynamic_cast<Tracked*>(from.get())));
    }
};

}  // namespace gorath
