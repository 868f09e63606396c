/*
 * Keeps an event's handlers in one shared vector that is copied only when a change meets a running
 * dispatch. Dispatch holds a second reference while it calls out; Add and the disconnecting
 * methods go through Editable, which notices that reference and swaps in a copy first. Handlers
 * whose owner has died are passed over by Dispatch and erased at the next change.
 */
#include "base/Event.h"

#include <algorithm>
#include <atomic>

namespace gorath {

struct EventBase::Handler {
    bool isLive() const { return !hasOwner || owner.isAlive(); }

    Connection id{};
    bool hasOwner = false;
    LifeToken owner;
    MethodKey method{};
    std::shared_ptr<void> function;
};

void EventBase::Dispatch(void (*call)(const void*, const void*), const void* arguments) const {
    if (!handlers) return;
    // Keeps the vector alive if a handler clears or destroys the event, and raises the use count
    // so that Editable copies. A handler disconnected during the dispatch is still called in it
    // while its owner lives.
    const std::shared_ptr<void> snapshot = handlers;
    for (const Handler& handler : list()) {
        if (handler.isLive()) call(handler.function.get(), arguments);
    }
}

void EventBase::Clear() {
    handlers.reset();
}

void EventBase::Disconnect(Connection connection) {
    if (!handlers) return;
    std::erase_if(Editable(), [&](const Handler& handler) { return handler.id == connection; });
}

void EventBase::DisconnectAll(const Tracked* owner) {
    if (!handlers) return;
    std::erase_if(Editable(), [&](const Handler& handler) {
        return handler.hasOwner && handler.owner == owner->life();
    });
}

bool EventBase::empty() const {
    return !handlers || std::ranges::none_of(list(), &Handler::isLive);
}

Connection EventBase::Add(const Tracked* owner, MethodKey method, std::shared_ptr<void> function) {
    if (!function) return {};
    static std::atomic<std::uint64_t> lastId = 0;
    // Ids start at 1, so the default connection, returned for an empty function, matches no
    // handler.
    const Connection id{++lastId};
    Editable().push_back(
        {id, owner != nullptr, owner ? owner->life() : LifeToken(), method, std::move(function)});
    return id;
}

void EventBase::RemoveLast(const Tracked* owner, MethodKey method) {
    if (!handlers) return;
    std::vector<Handler>& all = Editable();
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Handler& handler) {
        return handler.hasOwner && handler.owner == owner->life() && handler.method == method;
    });
    // The base of a reverse iterator lies one past its element: for a match at index 1 it is index
    // 2.
    if (found != all.rend()) all.erase(std::prev(found.base()));
}

const std::vector<EventBase::Handler>& EventBase::list() const {
    return *static_cast<const std::vector<Handler>*>(handlers.get());
}

std::vector<EventBase::Handler>& EventBase::Editable() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(list());
    }
    auto& all = *static_cast<std::vector<Handler>*>(handlers.get());
    // Runs after the copy, so a dispatch in progress keeps its elements.
    std::erase_if(all, [](const Handler& handler) { return !handler.isLive(); });
    return all;
}

}  // namespace gorath
