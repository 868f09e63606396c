/*
 * Gives each slide-in a turn in `slideQueue`: the turn puts it under the anchor, plays it, hides
 * it and then starts the next.
 */
#include "ui/framework/slideins/SlideInManager.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace gorath {

Ref<UISlideIn> SlideInManager::CreateAndQueue(const TypeInfo& type) {
    const auto slideIn = modules.CreateGlobalModule(type, _slideInAnchor).As<UISlideIn>();
    QueueAction([this, slideIn] {
        // An earlier turn of the same slide-in has parked it.
        slideIn->transform()->SetParent(_slideInAnchor->transform(), false);
        slideIn->StartSlide([this, slideIn] {
            // Hidden before the turn ends: the next turn may belong to this same slide-in, and
            // hiding it afterwards would switch it off just as it starts.
            slideIn->Hide();
            slideQueue.EndTurn();
        });
    });
    return slideIn;
}

void SlideInManager::QueueAction(Action<> item) {
    slideQueue.Add(std::move(item));
}

void SlideInManager::Preload() {
    for (const TypeInfo* type : preload) {
        modules.CreateGlobalModule(*type, _slideInAnchor)->gameObject()->SetActive(false);
    }
}

}  // namespace gorath
