/*
 * Carries the life of a pooled effect from Init, which records the owner and starts the subclass's
 * Show task, to ResetPoolable, which cuts its ties to owner and parent. In between, Show uses the
 * helpers here to place the effect, play it and return it to the pool.
 */
#include "battle/presentation/units/effects/AbilityVFXController.h"

#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(AbilityVFXController);

void AbilityVFXController::Describe(Fields<AbilityVFXController>& fields) {
    fields.Base<Poolable>();
    fields.Add("anim", &AbilityVFXController::anim);
}

void AbilityVFXController::Init(UnitController& unit, const UnitList& targetList,
                                const UnitAbility* unitAbility) {
    // Set before the task starts, because the placing and mirroring helpers read the owner.
    owner = &unit;
    // Show takes the list by value, so its coroutine keeps a copy across waits. The ability is
    // only a pointer and must outlive its use there.
    StartTask(Show(targetList, unitAbility));
}

void AbilityVFXController::Start() {
    // A pool that has run dry lends a new copy before its first frame; that one is already showing.
    if (anim && isInPool) ToggleAnimator(false);
}

void AbilityVFXController::ResetPoolable() {
    // Unregistering needs the owner, so it comes before the pointer is cleared.
    if (owner) owner->vfxController->UnregisterAbilityEffect(this);
    owner = nullptr;
    ToggleAnimator(false);
    // Its parent may be mirrored, or shrunk to nothing.
    AttachTo(nullptr);
}

void AbilityVFXController::ScaleToLane(const LaneController& lane) {
    transform()->SetLocalScale(Vector3::one * lane.GetLogicalScaleFactor());
}

void AbilityVFXController::ToggleAnimator(bool toggle) {
    // An effect may have no animator, but then it must not call Play, which uses it unchecked.
    if (!anim) return;
    anim->SetEnabled(toggle);
    anim->gameObject()->SetActive(toggle);
}

void AbilityVFXController::Play(AnimatorId state) {
    ToggleAnimator(true);
    anim->Play(state);
}

Task AbilityVFXController::ReturnAfter(float seconds) {
    co_await Seconds(seconds);
    ReturnToPool();
}

void AbilityVFXController::PlaceAtOwner() {
    transform()->SetPosition(owner->transform()->position());
    ScaleToLane(*owner->lane());
}

void AbilityVFXController::AttachTo(Transform* parent) {
    // Place, turn and scale are all reset below, so any mirroring or lane scaling has to follow
    // this call.
    transform()->SetParent(parent, false);
    transform()->SetLocalPosition(Vector3::zero);
    transform()->SetLocalRotation(Quaternion::identity);
    transform()->SetLocalScale(Vector3::one);
}

void AbilityVFXController::MirrorForSide() {
    if (owner->isLocalPlayer()) return;
    // Multiplies the present scale, so it belongs after ScaleToLane, which overwrites it: 0.8
    // becomes -0.8 across and stays 0.8 otherwise. A second call would undo the flip.
    transform()->SetLocalScale(Vector3::Scale(transform()->localScale(), {-1, 1, 1}));
}

void AbilityVFXController::TurnForSide() {
    // Sets the rotation outright, replacing any earlier turn.
    if (!owner->isLocalPlayer()) transform()->SetEulerAngles({0, 180, 0});
}

Ref<Transform> AbilityVFXController::ownerAnchor() const {
    return owner->modelController->activeModel->GetBoneAnchor();
}

}  // namespace gorath
