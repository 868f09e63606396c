#pragma once

#include "base/Action.h"

namespace gorath {

// TODO: not built yet.
class ThreadPooling {
public:
    static void QueueUserWorkItem(const Action<>& work, const Action<>& callback) {
        work();
        callback();
    }
};

}  // namespace gorath
