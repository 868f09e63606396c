#pragma once

#include <vector>

#include "ui/framework/root/GlobalModuleManager.h"
#include "ui/framework/root/TurnQueue.h"
#include "ui/framework/slideins/UISlideIn.h"

namespace gorath {

struct RewardBranch;

/// Shows slide-ins one after another.
class SlideInManager {
public:
    SlideInManager(GameObject* anchor, GlobalModuleManager& modules)
        : _slideInAnchor(anchor), modules(modules) {}

    /// The one slide-in of class `T`, for the caller to fill. It may be sliding in already.
    template <class T>
    Ref<T> CreateAndQueue() {
        return CreateAndQueue(TypeOf<T>()).template As<T>();
    }
    Ref<UISlideIn> CreateAndQueue(const TypeInfo& type);

    /// Adds a slide to the queue, and runs it at once when no other is waiting before it.
    void QueueAction(Action<> item);

    void CreateDailyChallengeSlideIn(const RewardBranch& reward);

    /// Makes every class of `preload` ahead of use, hidden under the slide-in anchor.
    void Preload();
    /// Drops the waiting slides; one that is running goes on.
    void ClearStack() { slideQueue.Clear(); }

private:
    Ref<GameObject> _slideInAnchor;
    GlobalModuleManager& modules;
    TurnQueue slideQueue;
    /// No slide-in is worth making ahead, so it stays empty.
    std::vector<const TypeInfo*> preload;
};

}  // namespace gorath
