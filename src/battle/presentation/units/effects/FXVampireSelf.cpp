/*
 * Waits a moment on the owner's anchor, then leaves the slash standing in the world and aims beams
 * from it at the drained units. Show fixes the place before DispatchTargetEffects lights the
 * beams, which are children of this object. Beams are dark between showings: ResetPoolable and the
 * first-frame step both see to that.
 */
#include "battle/presentation/units/effects/FXVampireSelf.h"

#include <algorithm>
#include <cstddef>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/beams/VampireTrailController.h"
#include "battle/presentation/units/effects/AbilityEffects.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/abilities/effects/AbilityStatChange.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

GORATH_REGISTER(FXVampireSelf);

void FXVampireSelf::Describe(Fields<FXVampireSelf>& fields) {
    fields.Base<FXVampireTarget>();
    fields.Add("delay", &FXVampireSelf::delay);
    fields.Add("offSetFromSwordBone", &FXVampireSelf::offSetFromSwordBone);
}

void FXVampireSelf::Awake() {
    trails = GetComponentsInChildren<VampireTrailController>(true);
}

void FXVampireSelf::Start() {
    FXVampireTarget::Start();
    // A copy lent out before its first frame is showing already.
    if (isInPool) ToggleTrails(false);
}

Task FXVampireSelf::Show(UnitList, const UnitAbility* unitAbility) {
    AttachTo(ownerAnchor());
    co_await Seconds(delay);

    // Read after the delay, so it is where the anchor has got to by then. The offset is added
    // along the world's axes, whichever way the anchor is turned. Place and angles are set after
    // the change of parent, so they hold whatever that change does to them.
    const Vector3 place = transform()->position() + offSetFromSwordBone;
    AttachTo(gameObjectPool->transform());
    transform()->SetPosition(place);
    transform()->SetEulerAngles({0, 90, 0});
    DispatchTargetEffects(*owner, unitAbility);
    Play();
    co_await ReturnAfter(2);
}

void FXVampireSelf::ResetPoolable() {
    FXVampireTarget::ResetPoolable();
    ToggleTrails(false);
}

void FXVampireSelf::ToggleTrails(bool on) {
    for (const Ref<VampireTrailController>& trail : trails) trail->gameObject()->SetActive(on);
}

void FXVampireSelf::DispatchTargetEffects(UnitController& owner, const UnitAbility* unitAbility) {
    // All go dark first, so beams without a unit stay off: five beams and two drained units light
    // only beams 0 and 1.
    ToggleTrails(false);
    for (const AbilityStatChange* entry : FindEffects<AbilityStatChange>(unitAbility)) {
        const UnitList drained = UnitsReachedBy(*entry, owner, false);
        for (std::size_t i = 0; i < std::min(drained.size(), trails.size()); ++i) {
            trails[i]->gameObject()->SetActive(true);
            trails[i]->AlignWithTarget(*drained[i]->transform());
        }
    }
}

}  // namespace gorath
