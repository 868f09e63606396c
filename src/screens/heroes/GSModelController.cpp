/*
 * Loads a hero model into its slot and changes its skins, with one status guarding both kinds of
 * work. Init or LoadMesh schedules the model load, and LoadMeshNow places the model and then
 * applies a skin requested in the meantime. LoadTexture records the newest request before trying
 * to load it, so a request that has to wait is found again by FinishSkinLoad. Each load must set
 * the status back to Loaded before starting the next, because CoLoadTexture turns away any other
 * status.
 */
#include "screens/heroes/GSModelController.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "gamedata/heroes/GorathData.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void GSModelController::Describe(Fields<GSModelController>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(GSModelController);

void GSModelController::Init(const GorathData* hero) {
    gorathData = hero;
    // Cleared before the load, so the new hero does not pick up a skin meant for the previous one.
    gorathSkinData = nullptr;
    CoLoadMesh(SkinChangeVFXIntensity::None);
}

void GSModelController::LoadMesh() {
    CoLoadMesh(SkinChangeVFXIntensity::None);
}

void GSModelController::CoLoadMesh(SkinChangeVFXIntensity vfxIntensity) {
    if (status == LoadStatus::Loading) {
        Log::Error("Loading mesh for model " + std::to_string(gorathData ? gorathData->ID : -1) +
                   " more than once. This should not happen.");
        return;
    }
    // Set before the deferred call rather than inside it, so a second request in the same frame is
    // already refused.
    status = LoadStatus::Loading;
    CallLater("mesh", 0, [this, vfxIntensity] { LoadMeshNow(vfxIntensity); });
}

void GSModelController::LoadMeshNow(SkinChangeVFXIntensity vfxIntensity) {
    if (!gorathData) return;
    const GorathData& hero = *gorathData;
    // Kept apart from skinController, which may still hold a model from an earlier load.
    bool arrived = false;
    // The batch ends before this returns.
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetGorathPrefabAsync(hero, [&](GorathSkinController* prefab) {
            if (!prefab) return;
            arrived = true;
            skinController = Instantiate(prefab, transform().get());
        });
    });
    if (!arrived || !skinController) {
        // The slot stands empty but counts as loaded: the selection waits for every slot behind
        // its fade, which would otherwise never lift.
        Log::Error("Cannot load gorath model: " + hero.referenceName + "_prefab");
        status = LoadStatus::Loaded;
        return;
    }
    const Ref<Transform> model = skinController->transform();
    model->SetLocalPosition(hero.normalizedPosition);
    model->SetLocalScale(hero.normalizedlScale);
    model->SetLocalEulerAngles(hero.normalizedRotation);
    // The animation controller is optional; a model without one simply stands in its default pose.
    if (const auto animation = skinController->GetComponent<GorathAnimationController>()) {
        animation->Init(hero.ID);
        animation->TriggerAnimationState(GorathState::Idle);
    }
    // Has to come before the skin load, which would otherwise be turned away and leave the waiting
    // request unapplied.
    status = LoadStatus::Loaded;
    if (gorathSkinData) CoLoadTexture(vfxIntensity);
}

void GSModelController::LoadTexture(const std::shared_ptr<GorathSkinData>& skin,
                                    SkinChangeVFXIntensity vfxIntensity) {
    if (skin == gorathSkinData) return;
    gorathSkinData = skin;
    CoLoadTexture(vfxIntensity);
    // Raised for the request, not for its completion: listeners may hear of a skin that is still
    // waiting to load.
    OnSkinChanged(gorathSkinData);
}

void GSModelController::CoLoadTexture(SkinChangeVFXIntensity vfxIntensity) {
    if (status != LoadStatus::Loaded || !gorathSkinData || !skinController) return;
    // Remembers which skin this load is for, since gorathSkinData may move on while it runs.
    const std::shared_ptr<GorathSkinData> loading = gorathSkinData;
    if (!skinController->HasSkin(loading->skinID)) {
        // The model would never answer for it; the model keeps the skin it wears.
        Log::Error("The model of " + (gorathData ? gorathData->referenceName : std::string{}) +
                   " has no skin " + std::to_string(loading->skinID));
        return;
    }
    status = LoadStatus::Loading;
    // Reset before ActivateSkin, because the completion can arrive inside that call and a later
    // reset would erase it.
    tempIsSkinLoaded = false;
    const Ref<GSModelController> self = this;
    skinController->ActivateSkin(
        loading->skinID,
        [self] {
            if (self) self->SkinIsLoaded();
        },
        vfxIntensity);
    // A skin already worn is reported at once, and needs no wait.
    if (!FinishSkinLoad(loading)) StartTask(WaitForSkin(loading));
}

Task GSModelController::WaitForSkin(std::shared_ptr<GorathSkinData> loading) {
    while (!FinishSkinLoad(loading)) co_await NextFrame();
}

bool GSModelController::FinishSkinLoad(const std::shared_ptr<GorathSkinData>& loading) {
    if (!tempIsSkinLoaded) return false;
    tempIsSkinLoaded = false;
    status = LoadStatus::Loaded;
    // If B and then C are requested while A loads, only C differs from `loading` here and gets
    // loaded; B is never started. If A is requested again last, nothing more happens.
    if (gorathSkinData != loading) CoLoadTexture(SkinChangeVFXIntensity::FlashColorAndParticles);
    return true;
}

void GSModelController::ShowCelebrationAnimation() {
    // Without a model there is nothing to animate and the call has no effect.
    if (!skinController) return;
    if (const auto animation = skinController->GetComponent<GorathAnimationController>()) {
        animation->TriggerAnimationState(GorathState::ManaPotion);
    }
}

}  // namespace gorath
