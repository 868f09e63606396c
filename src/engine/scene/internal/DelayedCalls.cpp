#include "engine/scene/internal/DelayedCalls.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Clock.h"

namespace gorath {

bool DelayedCalls::Call::Matches(const Component& component, std::string_view wanted) const {
    return host == &component && (wanted.empty() || wanted == name);
}

void DelayedCalls::Add(Component& host, std::string_view name, float delay, float interval,
                       Action<> action) {
    calls.push_back(
        {&host, std::string(name), Time::preciseTime() + delay, interval, std::move(action)});
}

void DelayedCalls::Cancel(const Component& host, std::string_view name) {
    for (Call& call : calls) {
        if (call.Matches(host, name)) call.host = nullptr;
    }
}

bool DelayedCalls::IsPending(const Component& host, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(host, name); });
}

void DelayedCalls::RunDue() {
    const double now = Time::preciseTime();
    // What a call schedules waits for the next frame.
    auto call = calls.begin();
    for (std::size_t left = calls.size(); left > 0; --left, ++call) {
        const Component* host = call->host;
        if (!host || call->dueTime > now + Clock::tolerance) continue;
        if (call->interval > 0) {
            call->dueTime = std::max(call->dueTime + call->interval, now + 2 * Clock::tolerance);
        } else {
            call->host = nullptr;
        }
        RunGuarded(host, call->action);
    }
    calls.remove_if([](const Call& done) { return !done.host; });
}

}  // namespace gorath
