#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/SharedBox.h"
#include "base/reflect/Codec.h"
#include "base/reflect/TypeInfo.h"

namespace gorath {

/// Collects the one list of a class's data, which then serves JSON, templates, deep copies, clips
/// and the content check:
///
///     void Lantern::Describe(Fields<Lantern>& fields) {
///         fields.Base<Light>();
///         fields.Add("glow", &Lantern::glow);
///         fields.Operation("Dim", &Lantern::Dim);
///     }
///     GORATH_REGISTER(Lantern);
///
/// A class that adds nothing to its base's table needs no `Describe` of its own. A header can make
/// do with `template <class T> class Fields;`. Names must be literals.
template <class T>
class Fields {
public:
    /// The name that "$type" and templates use, where it is not the class's own.
    void Name(std::string_view name) { type.name = name; }

    /// Takes over the table of the base class. Its fields are written at this point of the list.
    template <class B>
    void Base() {
        type.base = &TypeOf<B>();
        type.basePosition = type.fields.size();
        type.toBase = [](void* record) -> void* {
            return static_cast<B*>(static_cast<T*>(record));
        };
    }

    template <class Value, class Owner>
    FieldInfo& Add(std::string_view name, Value Owner::* member) {
        return type.fields.emplace_back(FieldInfo{
            name, &valueTypeOf<Value>, reinterpret_cast<AnyField>(member), Locate<Value, Owner>});
    }

    /// Lets content call a method by name, with at most one argument.
    template <class Result, class Owner, class... Argument>
    void Operation(std::string_view name, Result (Owner::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        type.operations.push_back(
            {name, reinterpret_cast<AnyMethod>(method), Call<Result, Owner, Argument...>});
    }

    static TypeInfo Build() {
        Fields fields;
        if constexpr (requires { DescribeFields(fields); }) {
            DescribeFields(fields);
        } else if constexpr (requires { T::Describe(fields); }) {
            T::Describe(fields);
        } else {
            fields.Inherit(&T::Describe);
        }
        if constexpr (std::is_default_constructible_v<T>) {
            fields.type.create = []() -> std::shared_ptr<void> { return MakeBox<T>(); };
        }
        if constexpr (std::is_base_of_v<Tracked, T>) {
            fields.type.asTracked = [](void* record) -> Tracked* {
                return static_cast<T*>(record);
            };
        }
        return std::move(fields.type);
    }

private:
    template <class B>
    void Inherit(void (*)(Fields<B>&)) {
        Base<B>();
    }

    template <class Value, class Owner>
    static void* Locate(void* record, AnyField member) {
        return &(static_cast<T*>(record)->*reinterpret_cast<Value Owner::*>(member));
    }

    template <class Result, class Owner, class... Argument>
    static void Call(void* record, AnyMethod method, [[maybe_unused]] const Json& argument) {
        const auto typed = reinterpret_cast<Result (Owner::*)(Argument...)>(method);
        (static_cast<T*>(record)->*typed)(FromJson<std::remove_cvref_t<Argument>>(argument)...);
    }

    TypeInfo type{typeid(T)};
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Fields<T>::Build();
    return type;
}

#define GORATH_JOIN_EXPANDED(a, b) a##b
#define GORATH_JOIN(a, b) GORATH_JOIN_EXPANDED(a, b)

/// Lets templates and "$type" name a class. Stands in the class's source file.
#define GORATH_REGISTER(...)                                                 \
    [[maybe_unused]] static const bool GORATH_JOIN(isRegistered, __LINE__) = \
        ::gorath::TypeRegistry::Add(::gorath::TypeOf<__VA_ARGS__>())

}  // namespace gorath
