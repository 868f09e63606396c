/*
 * Builds a row of hero slots, lets a drag push it along and brings it to rest on one slot. The
 * slots stand at fixed steps under slotParent and only the row moves, so slot i is centred when
 * the row's x is -i * slotDistance. Move records the drag steps, Decelerate turns the strongest
 * into a resting place, and GlideTo stores that place in targetPosition and tweens there. The
 * active hero is read from targetPosition, not from where the row is drawn.
 */
#include "screens/heroes/GorathSelectorController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GameManager.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/heroes/GSModelController.h"
#include "screens/heroes/GSScrollablePanelController.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "service/LocalPlayerManager.h"

namespace gorath {

void GorathSelectorController::Describe(Fields<GorathSelectorController>& fields) {
    using G = GorathSelectorController;
    fields.Base<UIModule>();
    fields.Add("scrollablePanelController", &G::scrollablePanelController);
    fields.Add("_worldCamera", &G::_worldCamera);
    fields.Add("prefab", &G::prefab);
    fields.Add("slotDistance", &G::slotDistance);
    fields.Add("damping", &G::damping);
    fields.Add("easeType", &G::easeType);
    fields.Add("slotParent", &G::slotParent);
    fields.Add("cameraStartTransform", &G::cameraStartTransform);
    fields.Add("cameraCloseUpTransform", &G::cameraCloseUpTransform);
    fields.Add("shineTransform", &G::shineTransform);
    fields.Add("particles", &G::particles);
}
GORATH_REGISTER(GorathSelectorController);

// Centring searches slotControllers, so the slots have to be created first; the caller's callback
// runs last, on a filled and centred row. The module may be gone by then, hence the check on self.
void GorathSelectorController::Show(Action<> callback, Action<> OnCelebrate) {
    const Ref<GorathSelectorController> self = this;
    UIModule::Show([self, callback = std::move(callback), OnCelebrate = std::move(OnCelebrate)] {
        if (!self) return;
        self->CreateGorathSlots(OnCelebrate);
        self->CentreSelectedGorath();
        if (self->shineTransform) self->shineTransform->SetLocalScale(Vector3::zero);
        if (callback) callback();
    });
}

void GorathSelectorController::CreateGorathSlots(const Action<>& OnCelebrate) {
    std::vector<GorathData*> heroes = StaticDataManager::instance()->GetNonDevGoraths();
    std::ranges::stable_sort(heroes, {}, &GorathData::selectorOrder);
    const LocalPlayer& player = *GameManager::PlayerProfile().Model;
    slotControllers.clear();
    slotControllers.reserve(heroes.size());
    for (int i = 0; i < std::ssize(heroes); ++i) {
        const GorathData& hero = *heroes[i];
        // The first skin stays for a hero the player does not own, for an owned one with no
        // selected skin, and for a selected id that hero.skins lacks. A hero without skins gets
        // null.
        std::shared_ptr<GorathSkinData> skin = hero.skins.empty() ? nullptr : hero.skins[0];
        // By id, as everywhere in the selection: the profile may hold its own copies of the
        // records, and the slot shows the hero's own.
        for (const auto& [owned, selection] : player.OwnedGoraths) {
            if (owned->ID != hero.ID || !selection->SelectedSkinInfo->skin) continue;
            const int chosen = selection->SelectedSkinInfo->skin->skinID;
            for (const auto& own : hero.skins) {
                if (own->skinID == chosen) skin = own;
            }
        }
        slotControllers.push_back(InstantiateAndPlaceGorathSlot(
            hero, skin, i, static_cast<int>(heroes.size()), OnCelebrate));
    }
}

Ref<GorathSelectorSlotController> GorathSelectorController::InstantiateAndPlaceGorathSlot(
    const GorathData& gorathData, std::shared_ptr<GorathSkinData> gorathSkinData, int slotIndex,
    int /*maxCount*/, const Action<>& OnCelebrate) {
    const Ref<GorathSelectorSlotController> slot = Instantiate(prefab, slotParent.get());
    slot->gameObject()->SetActive(true);
    slot->transform()->SetLocalPosition({static_cast<float>(slotIndex) * slotDistance, 0, 0});
    slot->transform()->SetLocalScale(Vector3::one);
    slot->Init(gorathData, std::move(gorathSkinData), OnCelebrate);
    return slot;
}

void GorathSelectorController::CentreSelectedGorath() {
    const GorathData* selected =
        GameManager::PlayerProfile().Model->SelectedGorath->Gorath->gorathData.get();
    for (const auto& slot : slotControllers) {
        // Design records are matched by id: the profile may hold its own copy of the record.
        if (!selected || slot->gorathData->ID != selected->ID) continue;
        // Taking the slot's x off the row's centres it: from a row at 0, a slot at 30 gives -30.
        // No tween runs here, so targetPosition has to be set by hand.
        const Vector3 position =
            slotParent->localPosition() - Vector3{slot->transform()->localPosition().x, 0, 0};
        slotParent->SetLocalPosition(position);
        targetPosition = position;
        return;
    }
}

void GorathSelectorController::Move(Vector3 worldDelta) {
    // A glide still running would pull against the finger, so it stops first. targetPosition is
    // left alone, which keeps the active hero unchanged until the next glide.
    Tween::KillAll(slotParent.get());
    isMoving = true;
    // The row is drawn among the widgets under a scaled frame, so the glide works in the row's
    // own units: a world step is turned into the row's local x before it is stored.
    const Ref<Transform> frame = slotParent->parent();
    // Under a frame scaled to 0.01, a world step of 0.05 is stored as 5. Decelerate adds its
    // result to a local x, so both must be in the same units.
    const float rowDelta = frame
                               ? (frame->InverseTransformPoint(slotParent->position() +
                                                               slotParent->right() * worldDelta.x) -
                                  slotParent->localPosition())
                                     .x
                               : worldDelta.x;
    velocityQueue[velocityQueueIndex] = rowDelta;
    velocityQueueIndex = (velocityQueueIndex + 1) % static_cast<int>(velocityQueue.size());
    if (worldDelta.x > 0) isVelocityPositive = true;
    if (worldDelta.x < 0) isVelocityPositive = false;
    slotParent->SetPosition(slotParent->position() + slotParent->right() * worldDelta.x);
}

// Compares sizes but returns the signed entry: of 2, -7 and 5 it gives -7. The queue is a ring of
// the last 20 steps; clearing it keeps one drag's speed out of the next.
float GorathSelectorController::GetHighestVelocity(bool reset) {
    float highest = 0;
    for (float& entry : velocityQueue) {
        if (std::abs(entry) > std::abs(highest)) highest = entry;
        if (reset) entry = 0;
    }
    return highest;
}

float GorathSelectorController::ClampValue(float value, float min, float max, bool& isClamped) {
    isClamped = value < min || value > max;
    return std::clamp(value, min, max);
}

// Uses the stopping distance under constant deceleration, v * v / (2 * damping), and puts back the
// sign that squaring loses. With slotDistance 10 and damping 1.5, a row at -14 released at -6
// travels -12 to -26, which is cell -3, and rests at -30 on slot 3. Released at +6 it would reach
// -2, cell -1, and go on to 0.
void GorathSelectorController::Decelerate() {
    isMoving = false;
    const float v = GetHighestVelocity(true);
    const float travel = v * v / (2 * damping) * (v < 0 ? -1.0f : 1.0f);
    const float stop = slotParent->localPosition().x + travel;
    const float cell = std::floor(stop / slotDistance);
    // floor gives the slot position at or below the stop, so a forward move takes the next one up.
    // The row thus goes on the way it was dragged and does not turn back.
    const bool forward = v > 0 || (v == 0 && isVelocityPositive);
    bool isClamped = false;
    // The row's range is 0 for the first slot down to 1 - count for the last: with 6 slots, -7
    // becomes -5.
    const float slot = ClampValue(forward ? cell + 1 : cell,
                                  1 - static_cast<float>(slotControllers.size()), 0, isClamped);
    // The row keeps its height and depth: only its x is ever moved.
    const Vector3 current = slotParent->localPosition();
    GlideTo({slot * slotDistance, current.y, current.z});
}

void GorathSelectorController::OnClickSetGorath(const GorathData& gorathData) {
    for (const auto& slot : slotControllers) {
        if (slot->gorathData != &gorathData) continue;
        GlideTo({-slot->transform()->localPosition().x, 0, 0});
        return;
    }
}

// The target is stored before the tween starts, so the new hero is active at once, while the row
// is still on its way. damping doubles as the tween's length, and isMoving goes false when the
// glide begins, not when it ends.
void GorathSelectorController::GlideTo(Vector3 target) {
    targetPosition = target;
    Tween::KillAll(slotParent.get());
    decelerateTween = Tween::On(slotParent, damping).LocalPosition(target).Eased(easeType);
    isMoving = false;
}

// Refuses only while the matching hero's mesh is loading. A slot without a model, or a hero
// without a slot, still gives true, so true does not prove that a skin was applied.
bool GorathSelectorController::OnClickSetSkin(const GorathData& gorathSelection,
                                              const std::shared_ptr<GorathSkinData>& SelectedSkin) {
    for (const auto& slot : slotControllers) {
        if (slot->gorathData != &gorathSelection) continue;
        const Ref<GSModelController>& model = slot->modelController;
        if (model && model->meshLoadStatus() == GSModelController::LoadStatus::Loading)
            return false;
        GorathAudioManager::GetMainMenuAudio().uiSelectGorathOutfit.Play();
        // Arms ResetGorathSkin again, which does nothing after its first call otherwise.
        isSkinReset = false;
        if (model) model->LoadTexture(SelectedSkin, SkinChangeVFXIntensity::FlashColorAndParticles);
        return true;
    }
    return true;
}

Ref<GorathSelectorSlotController> GorathSelectorController::GetActiveGorathSlotController() const {
    if (slotControllers.empty()) {
        Log::Error("Cannot get active gorath");
        return nullptr;
    }
    Ref<GorathSelectorSlotController> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& slot : slotControllers) {
        // The centred slot's x is the negative of the row's, so the sum is the distance from the
        // centre: for a target of -30, the slot at 30 gives 0 and the one at 20 gives 10. On a tie
        // the earlier slot stays.
        const float distance = std::abs(slot->transform()->localPosition().x + targetPosition.x);
        if (distance < bestDistance) {
            best = slot;
            bestDistance = distance;
        }
    }
    return best;
}

// A slot without a model counts as loaded, and an empty row gives true.
bool GorathSelectorController::IsSkinsLoaded() const {
    return std::ranges::all_of(slotControllers, [](const auto& slot) {
        return !slot->modelController ||
               slot->modelController->meshLoadStatus() == GSModelController::LoadStatus::Loaded;
    });
}

void GorathSelectorController::ManualUpdate() {
    // Without slots there is no active hero to follow; asking for one every frame would only log
    // the missing hero again and again.
    if (!slotControllers.empty()) {
        const Ref<GorathSelectorSlotController> active = GetActiveGorathSlotController();
        // Runs once per change of hero: the slot being left returns to its starting skin, so a
        // skin tried on does not stay there.
        if (active != prevActiveGorathSlotController) {
            if (prevActiveGorathSlotController) prevActiveGorathSlotController->ResetSkin();
            prevActiveGorathSlotController = active;
        }
    }
    for (const auto& slot : slotControllers) slot->ManualUpdate();
    if (shineTransform) shineTransform->Rotate({0, 0, 20 * Time::deltaTime()});
}

void GorathSelectorController::ResetGorathSkin() {
    if (isSkinReset) return;
    isSkinReset = true;
    if (const auto active = GetActiveGorathSlotController()) active->ResetSkin();
}

void GorathSelectorController::ShowCelebration() {
    if (shineTransform) {
        Tween::On(shineTransform, 0.3f).LocalScale(Vector3::one * 1.2f).Delay(0.3f);
    }
    if (const auto active = GetActiveGorathSlotController(); active && active->modelController) {
        active->modelController->ShowCelebrationAnimation();
    }
    GorathAudioManager::GetMainMenuAudio().Unlock_Gorath_Or_Outfit.Play();
    if (particles) particles->Play();
}

void GorathSelectorController::CameraZoomIn(float duration) {
    if (!cameraCloseUpTransform) return;
    if (!_worldCamera) {
        // Drawn among the widgets, the row itself comes closer instead of a camera.
        Tween::On(transform(), duration)
            .LocalPosition(cameraCloseUpTransform->localPosition())
            .LocalScale(cameraCloseUpTransform->localScale())
            .Eased(Ease::SineInOut);
        return;
    }
    const Ref<Transform> camera = _worldCamera->transform();
    Tween::On(camera, duration).Position(cameraCloseUpTransform->position()).Eased(Ease::SineInOut);
    // Position is tweened in world space but rotation in local space, so the parent's rotation is
    // taken out of the target's. Without a parent the two are the same.
    Tween::On(camera, duration)
        .LocalRotation(camera->parent() ? camera->parent()->rotation().inverse() *
                                              cameraCloseUpTransform->rotation()
                                        : cameraCloseUpTransform->rotation())
        .Eased(Ease::SineInOut);
}

}  // namespace gorath
