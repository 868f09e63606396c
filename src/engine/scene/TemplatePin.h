#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Ref.h"

namespace gorath {

/// Keeps a cached template loaded while it is held: the template cache frees a template at a
/// replacing scene load only once no pin of it is left and no live object's fields name it.
///
/// `T` is `GameObject` for the template's root, or a component of it. A pin that is kept, in a
/// member or a local, reads as the pointer; a pin that is about to go does not, so that no bare
/// pointer to the template outlives what keeps it.
template <class T>
class TemplatePin {
public:
    TemplatePin() = default;
    TemplatePin(std::nullptr_t) {}
    TemplatePin(Ref<T> target, std::shared_ptr<const void> hold)
        : target(std::move(target)), hold(this->target ? std::move(hold) : nullptr) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    TemplatePin(const TemplatePin<U>& other) : target(other.ref()), hold(other.holder()) {}

    T* get() const { return target.get(); }
    T* operator->() const { return target.operator->(); }
    T& operator*() const { return *target; }
    explicit operator bool() const& { return get() != nullptr; }
    explicit operator bool() && { return get() != nullptr; }

    operator T*() const& { return get(); }
    // A pin that goes at the end of the statement would leave the pointer without a holder.
    operator T*() && = delete;

    /// The same template as a `U`, with the same hold; empty when it is none.
    template <class U>
    TemplatePin<U> As() const {
        return {target.template As<U>(), hold};
    }

    /// A pin of an object or component of the same template, such as one that `T` leads to.
    template <class U>
    TemplatePin<U> PinOf(Ref<U> part) const {
        return {std::move(part), hold};
    }

    /// The weak handle, for whoever also holds this pin or needs no more than a weak one.
    const Ref<T>& ref() const { return target; }
    const std::shared_ptr<const void>& holder() const { return hold; }

private:
    Ref<T> target;
    std::shared_ptr<const void> hold;
};

}  // namespace gorath
