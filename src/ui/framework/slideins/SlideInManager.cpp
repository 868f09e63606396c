#include "ui/framework/slideins/SlideInManager.h"

#include "engine/scene/Transform.h"

namespace gorath {

Ref<UISlideIn> SlideInManager::CreateAndQueue(const TypeInfo& type) {
    const auto slideIn = modules.CreateGlobalModule(type, slideInAnchor).As<UISlideIn>();
    slideQueue.Add([this, slideIn] {
        // An earlier turn of the same slide-in has parked it.
        slideIn->transform()->SetParent(slideInAnchor->transform(), false);
        slideIn->StartSlide([this, slideIn] {
            slideIn->Hide();
            slideQueue.EndTurn();
        });
    });
    return slideIn;
}

}  // namespace gorath
