#include "base/Event.h"

#include <algorithm>
#include <atomic>

namespace gorath {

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
    return !handlers || std::ranges::none_of(*handlers, &Handler::isLive);
}

Connection EventBase::Add(const Tracked* owner, MethodKey method,
                          std::shared_ptr<const void> function) {
    if (!function) return {};
    static std::atomic<std::uint64_t> lastId = 0;
    const Connection id{++lastId};
    Editable().push_back(
        {id, owner != nullptr, owner ? owner->life() : LifeToken(), method, std::move(function)});
    return id;
}

void EventBase::RemoveLast(const Tracked* owner, MethodKey method) {
    if (!handlers) return;
    std::vector<Handler>& list = Editable();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
        return handler.hasOwner && handler.owner == owner->life() && handler.method == method;
    });
    if (found != list.rend()) list.erase(std::prev(found.base()));
}

std::vector<EventBase::Handler>& EventBase::Editable() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    std::erase_if(*handlers, [](const Handler& handler) { return !handler.isLive(); });
    return *handlers;
}

}  // namespace gorath
