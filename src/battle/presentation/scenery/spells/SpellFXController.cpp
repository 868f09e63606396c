/*
 * Gives derived spell effects an empty default start and a way to match their size to the target's
 * lane, while stepping is left for them to define.
 */
#include "battle/presentation/scenery/spells/SpellFXController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(SpellFXController);

void SpellFXController::Describe(Fields<SpellFXController>& fields) {
    fields.Base<Poolable>();
}

void SpellFXController::Init(PlayerController&, IDestructibleController&, float, const SpellData*) {
}

// Replaces the scale evenly on all three axes. The target's laneID must name a known lane, since
// the result is used at once.
void SpellFXController::ScaleToLane(const IDestructibleController& destructibleController) {
    const Ref<LaneController> lane =
        LaneManager::instance()->GetLane(destructibleController.laneID());
    transform()->SetLocalScale(Vector3::one * lane->GetLogicalScaleFactor());
}

}  // namespace gorath
