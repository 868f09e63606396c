#pragma once

#include <list>
#include <string>
#include <string_view>

#include "base/Action.h"
#include "base/Ref.h"

namespace gorath {

class Component;

/// The calls that components have scheduled in scaled time.
class DelayedCalls {
public:
    /// An `interval` above 0 repeats the call.
    void Add(Component& host, std::string_view name, float delay, float interval, Action<> action);
    /// An empty name stands for all of the host's calls.
    void Cancel(const Component& host, std::string_view name);
    bool IsPending(const Component& host, std::string_view name) const;
    void RunDue();

private:
    struct Call {
        bool Matches(const Component& component, std::string_view wanted) const;

        /// Cleared when the call is cancelled or done.
        Ref<Component> host;
        std::string name;
        double dueTime;
        float interval;
        Action<> action;
    };

    std::list<Call> calls;
};

}  // namespace gorath
