#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "base/Tracked.h"

namespace gorath {

/// Raised when an empty or dead `Ref` is followed.
class MissingReference : public std::logic_error {
public:
    MissingReference() : std::logic_error("A reference to a missing object was followed") {}
};

/// A weak handle: it reads as null once its object is destroyed, and never dangles.
///
/// `T` derives from `Tracked`, or is an interface of something that does. It may be incomplete
/// except where a handle is made from a pointer. Handles compare as the pointers they convert to.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : pointer(object), token(LifeOf(object)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.get()), token(other.life()) {}

    T* get() const { return token.isAlive() ? pointer : nullptr; }
    operator T*() const { return get(); }

    T* operator->() const {
        if (!token.isAlive()) throw MissingReference();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    LifeToken life() const { return token; }

private:
    template <class U>
    static LifeToken LifeOf(U* object) {
        if (!object) return {};
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return static_cast<const Tracked*>(object)->life();
        } else {
            return dynamic_cast<const Tracked&>(*object).life();
        }
    }

    T* pointer = nullptr;
    LifeToken token;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace gorath
