/*
 * Ties one hero to its model and platform. Init starts the model on the starting skin, ResetSkin
 * returns to that skin later, and ManualUpdate places the platform anew from the row's current
 * position on each call.
 */
#include "screens/heroes/GorathSelectorSlotController.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "screens/heroes/GSModelController.h"

namespace gorath {

void GorathSelectorSlotController::Describe(Fields<GorathSelectorSlotController>& fields) {
    using S = GorathSelectorSlotController;
    fields.Base<Component>();
    fields.Add("platformTransform", &S::platformTransform);
    fields.Add("platformOffset", &S::platformOffset);
    fields.Add("platformTweenTime", &S::platformTweenTime);
}
GORATH_REGISTER(GorathSelectorSlotController);

void GorathSelectorSlotController::Init(const GorathData& hero,
                                        std::shared_ptr<GorathSkinData> startingSkinData,
                                        Action<> onCelebrate) {
    gorathData = &hero;
    startingSkin = std::move(startingSkinData);
    OnCelebrate = std::move(onCelebrate);
    modelController = GetComponentInChildren<GSModelController>(true);
    if (!modelController) return;
    modelController->gorathData = &hero;
    // With the model's skin cleared, shownSkin falls back on startingSkin until the model has a
    // skin of its own.
    modelController->gorathSkinData = nullptr;
    modelController->CoLoadMesh(SkinChangeVFXIntensity::None);
    modelController->LoadTexture(startingSkin, SkinChangeVFXIntensity::FlashColorAndParticles);
}

void GorathSelectorSlotController::ManualUpdate() {
    if (!platformTransform) return;
    const float d = transform()->parent()->localPosition().x + transform()->localPosition().x;
    // d is the slot's distance from the centre, and taking its size makes both sides mirror each
    // other. At the centre the platform is at y 0, z -3.5; at d = 10 or -10 it is at y -1.25, z
    // 6.5.
    platformTransform->SetLocalPosition({0, -std::abs(0.125f * d), std::abs(d) - 3.5f});
}

void GorathSelectorSlotController::ResetSkin() {
    if (modelController)
        modelController->LoadTexture(startingSkin, SkinChangeVFXIntensity::FlashColorOnly);
}

std::shared_ptr<GorathSkinData> GorathSelectorSlotController::shownSkin() const {
    if (modelController && modelController->gorathSkinData) return modelController->gorathSkinData;
    return startingSkin;
}

}  // namespace gorath
