#pragma once

#include "base/Tracked.h"

namespace gorath {

class Animator;
template <class T>
class Fields;

/// Logic attached to a state of an animator. Kinds are registered and named by "$type"; each
/// animator has copies of its own.
class StateBehaviour : public Tracked {
public:
    static void Describe(Fields<StateBehaviour>&) {}

    /// Both come as a transition begins: the old state's exit, then the new state's enter.
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace gorath
