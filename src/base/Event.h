#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/Action.h"
#include "base/SharedBox.h"
#include "base/Tracked.h"

namespace gorath {

/// Names one connection of an event. The default names none.
enum class Connection : std::uint64_t {};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    void Disconnect(Connection connection);
    /// Removes every connection of `owner`.
    void DisconnectAll(const Tracked* owner);
    void Clear();
    bool empty() const;

protected:
    /// The bytes of a pointer to a member function, by which a connection is found again.
    using MethodKey = std::array<std::uintptr_t, 2>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Connection Add(const Tracked* owner, MethodKey method, std::shared_ptr<void> function);
    void RemoveLast(const Tracked* owner, MethodKey method);

    /// Passes each live handler's function to `call`, along with `arguments`.
    void Dispatch(void (*call)(const void* function, const void* arguments),
                  const void* arguments) const;

private:
    struct Handler;

    const std::vector<Handler>& list() const;
    std::vector<Handler>& Editable();

    /// The list, untyped so that this header stays cheap. It is shared with the dispatches in
    /// progress, and copied before a change while there are any.
    std::shared_ptr<void> handlers;
};

/// A list of handlers, called in the order of their connection. Main thread only.
///
/// A dispatch runs over the handlers connected when it began, so a handler may connect, disconnect
/// and even destroy the event. A handler whose owner has gone is skipped and dropped.
template <class... Args>
class Event : public EventBase {
public:
    /// Connects for as long as the event lives, or until the result is passed to `Disconnect`.
    Connection Connect(Action<Args...> handler) {
        return Add(nullptr, {}, Box(std::move(handler)));
    }

    /// Connects for as long as `owner` lives.
    Connection Connect(const Tracked* owner, Action<Args...> handler) {
        return Add(owner, {}, Box(std::move(handler)));
    }

    /// Connects a method for as long as `owner` lives. Connected twice, it is called twice.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Connection Connect(Owner* owner, Method method) {
        return Add(owner, KeyOf(method),
                   Box([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    using EventBase::Disconnect;

    /// Removes the latest connection of this method, if there is one.
    template <class Method>
    void Disconnect(const Tracked* owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }

    void operator()(Args... args) const {
        const auto callOne = [&](const void* function) {
            (*static_cast<const Action<Args...>*>(function))(args...);
        };
        Dispatch([](const void* function,
                    const void* caller) { (*static_cast<decltype(&callOne)>(caller))(function); },
                 &callOne);
    }

private:
    static std::shared_ptr<void> Box(Action<Args...> handler) {
        if (!handler) return nullptr;
        return MakeBox<Action<Args...>>(std::move(handler));
    }
};

}  // namespace gorath
