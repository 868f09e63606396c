#pragma once

#include <deque>

#include "base/Action.h"

namespace gorath {

/// Lets things take the screen one after another. The first entry is the one on screen.
class TurnQueue {
public:
    /// Starts `turn` at once unless another is on screen.
    void Add(Action<> turn);
    /// Ends the present turn, runs `between` and starts the next one. When the queue has been
    /// cleared meanwhile, it only runs `between`.
    void EndTurn(const Action<>& between = {});
    void Clear() { *this = {}; }

private:
    void StartFirst();

    std::deque<Action<>> turns;
    bool hasFirstStarted = false;
};

}  // namespace gorath
