#pragma once

#include <array>
#include <vector>

#include "base/Ref.h"

namespace gorath {

class Component;

enum class Callback { FixedUpdate, Update, LateUpdate, EndOfFrame };

/// The lists of the components that get each frame callback, in the order they were enabled.
class Callbacks {
public:
    void Enter(Component& component);
    void Leave(Component& component);
    /// Takes a component that does not override a callback off its list for good.
    void Decline(Component& component, Callback callback);

    void RunStarts();
    /// Starts whoever is new, then calls the list.
    void Run(Callback callback);

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    /// Leaving makes a gap, so that a list may change while it is being called.
    struct List {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    void Enlist(Component& component);
    void Remove(Component& component, std::size_t list);
    void CloseGaps(std::size_t list);

    template <class Function>
    static void NotifyActive(Function notify);

    std::array<List, 4> lists;
    std::vector<Ref<Component>> unstarted;
};

}  // namespace gorath
