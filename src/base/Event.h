#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/Action.h"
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
    void Clear() { handlers.reset(); }
    bool empty() const;

protected:
    /// The bytes of a pointer to a member function, by which a connection is found again.
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Handler {
        bool isLive() const { return !hasOwner || owner.isAlive(); }

        Connection id{};
        bool hasOwner = false;
        LifeToken owner;
        MethodKey method{};
        std::shared_ptr<const void> function;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Connection Add(const Tracked* owner, MethodKey method, std::shared_ptr<const void> function);
    void RemoveLast(const Tracked* owner, MethodKey method);

    /// Shared with the dispatches in progress, and copied before a change while there are any.
    std::shared_ptr<std::vector<Handler>> handlers;

private:
    std::vector<Handler>& Editable();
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
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.isLive()) continue;
            (*static_cast<const Action<Args...>*>(handler.function.get()))(args...);
        }
    }

private:
    static std::shared_ptr<const void> Box(Action<Args...> handler) {
        if (!handler) return nullptr;
        return std::make_shared<Action<Args...>>(std::move(handler));
    }
};

}  // namespace gorath
