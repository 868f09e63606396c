/*
 * Scales the dash lines to the unit's lane and pops up an optional marker. Awake remembers the
 * marker's authored scale, Activate grows it from zero to that scale, and ResetPoolable restores
 * it for the next use.
 */
#include "battle/presentation/scenery/conditions/SpellFXFastRunController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float growSeconds = 0.2f;

}  // namespace

GORATH_REGISTER(SpellFXFastRunController);

void SpellFXFastRunController::Describe(Fields<SpellFXFastRunController>& fields) {
    fields.Base<ISustainVFXController>();
    fields.Add("marker", &SpellFXFastRunController::marker);
}

void SpellFXFastRunController::Awake() {
    ISustainVFXController::Awake();
    // Must be read before the first Activate, which sets the scale to zero.
    if (marker) markerScale = marker->transform()->localScale();
}

void SpellFXFastRunController::Activate(UnitController& unit) {
    if (const Ref<LaneController> lane = LaneManager::instance()->GetLane(unit.laneID()))
        ScaleToLane(*lane);
    if (!marker) return;
    marker->transform()->SetLocalScale(Vector3::zero);
    // BackOut overshoots the goal slightly before settling, which gives the pop.
    grow = Tween::On(marker->transform(), growSeconds).LocalScale(markerScale).Eased(Ease::BackOut);
}

// Going back resets it.
void SpellFXFastRunController::Deactivate() {
    ReturnToPool();
}

void SpellFXFastRunController::ResetPoolable() {
    ISustainVFXController::ResetPoolable();
    // Killed before the scale is restored, or a tween still under way could overwrite it.
    grow.Kill();
    if (marker) marker->transform()->SetLocalScale(markerScale);
}

}  // namespace gorath
