#pragma once

#include <memory>
#include <utility>

namespace gorath {

/// Takes ownership of `object`.
std::shared_ptr<void> AdoptBox(void* object, void (*destroy)(void*));

/// A new `T` behind an untyped shared pointer. For templates that many files instantiate: it costs
/// one more allocation than `std::make_shared`, and a small part of its compile time.
template <class T, class... Args>
std::shared_ptr<void> MakeBox(Args&&... args) {
    if constexpr (requires(T& object) { object.weak_from_this(); }) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    } else {
        return AdoptBox(new T(std::forward<Args>(args)...),
                        [](void* object) { delete static_cast<T*>(object); });
    }
}

}  // namespace gorath
