/*
 * Runs actions in order, keeping the running one at the front until `EndTurn` removes it;
 * `hasFirstStarted` tells whether the front one has begun.
 */
#include "ui/framework/root/TurnQueue.h"

#include <utility>

#include "foundation/SafeInvoke.h"

namespace gorath {

void TurnQueue::Add(Action<> turn) {
    turns.push_back(std::move(turn));
    if (turns.size() == 1) StartFirst();
}

void TurnQueue::EndTurn(const Action<>& between) {
    if (std::exchange(hasFirstStarted, false)) turns.pop_front();
    SafeInvoke(between);
    // If `between` has added to an empty queue, that turn is running already, and the flag keeps
    // it from being started twice.
    StartFirst();
}

void TurnQueue::StartFirst() {
    if (turns.empty() || std::exchange(hasFirstStarted, true)) return;
    SafeInvoke(turns.front());
}

}  // namespace gorath
