#pragma once

#include "ui/framework/root/GlobalModuleManager.h"
#include "ui/framework/root/TurnQueue.h"
#include "ui/framework/slideins/UISlideIn.h"

namespace gorath {

struct RewardBranch;

/// Shows slide-ins one after another.
class SlideInManager {
public:
    SlideInManager(GameObject* anchor, GlobalModuleManager& modules)
        : slideInAnchor(anchor), modules(modules) {}

    /// The one slide-in of class `T`, for the caller to fill. It may be sliding in already.
    template <class T>
    Ref<T> CreateAndQueue() {
        return CreateAndQueue(TypeOf<T>()).template As<T>();
    }
    Ref<UISlideIn> CreateAndQueue(const TypeInfo& type);

    void CreateDailyChallengeSlideIn(const RewardBranch& reward);

    /// No slide-in is worth making ahead.
    void Preload() {}
    /// Drops the waiting slides; one that is running goes on.
    void ClearStack() { slideQueue.Clear(); }

private:
    Ref<GameObject> slideInAnchor;
    GlobalModuleManager& modules;
    TurnQueue slideQueue;
};

}  // namespace gorath
