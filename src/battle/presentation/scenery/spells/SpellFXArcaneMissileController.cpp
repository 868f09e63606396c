/*
 * Shows a missile hit just in front of a target: the effect is placed and scaled to the lane, its
 * animator is started, one group of missiles is chosen at random, and a return to the pool is
 * timed. Neither the caster nor the impact time affects it.
 */
#include "battle/presentation/scenery/spells/SpellFXArcaneMissileController.h"

#include <iterator>

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float lead = 0.2f;
constexpr float showSeconds = 2;

}  // namespace

GORATH_REGISTER(SpellFXArcaneMissileController);

void SpellFXArcaneMissileController::Describe(Fields<SpellFXArcaneMissileController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("missileGrps", &SpellFXArcaneMissileController::missileGrps);
    fields.Operation("TestInit", &SpellFXArcaneMissileController::TestInit);
}

void SpellFXArcaneMissileController::Init(IDestructibleController& target, PlayerController*,
                                          LaneController& lane, float) {
    const Transform& body = target.GetTransform();
    // The lead follows the target's facing and is not scaled by the lane: a body at z 4 that faces
    // along z puts the effect at 4.2.
    PlaceAt(body.position() + body.forward() * lead, lane);
    Play("impact");
    ShowOneGroup();
    ReturnAfter(showSeconds);
}

// Neither places the effect nor times a return, unlike `Init`.
void SpellFXArcaneMissileController::TestInit() {
    ToggleAnimator(true);
    ShowOneGroup();
    Play("impact");
}

void SpellFXArcaneMissileController::ShowOneGroup() {
    const int chosen = Random::Range(0, static_cast<int>(missileGrps.size()));
    // Every group is set, not just the chosen one, because an earlier show may have left another
    // active.
    for (int i = 0; i < std::ssize(missileGrps); ++i) missileGrps[i]->SetActive(i == chosen);
}

}  // namespace gorath
