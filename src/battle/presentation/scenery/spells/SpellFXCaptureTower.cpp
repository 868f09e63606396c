/*
 * Shows a tower capture on its target, unless a fortified unit in the lane foils it, in which case
 * the effect goes straight back to its pool. Otherwise Init places and dresses the effect at once,
 * waits out the impact time before the impact animation, and returns it three seconds later.
 */
#include "battle/presentation/scenery/spells/SpellFXCaptureTower.h"

#include <algorithm>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float showSeconds = 3;

// One fortified unit among those found is enough; an empty list counts as not held.
bool IsLaneHeld(const PlayerController& caster, int laneID) {
    const UnitList units = UnitManager::instance()->GetUnits(
        caster.playerID(), PlayerTargetType::All, laneID, false, false, LaneTargetType::Targeted);
    return std::ranges::any_of(
        units, [](const auto& unit) { return unit->behaviourController->isFortified; });
}

}  // namespace

GORATH_REGISTER(SpellFXCaptureTower);

void SpellFXCaptureTower::Describe(Fields<SpellFXCaptureTower>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("localTexture", &SpellFXCaptureTower::localTexture);
    fields.Add("remoteTexture", &SpellFXCaptureTower::remoteTexture);
    fields.Add("renderers", &SpellFXCaptureTower::renderers);
}

void SpellFXCaptureTower::Init(IDestructibleController& target, PlayerController* caster,
                               LaneController& lane, float impactTime) {
    // Checked before anything is placed or scheduled, so a foiled capture leaves no pending calls
    // behind.
    if (IsLaneHeld(*caster, lane.laneID)) return ReturnToPool();

    PlaceAt(target.GetTransform().position(), lane);
    transform()->SetEulerAngles({0, 180, 0});
    MirrorIf(caster->isLocalPlayer());
    // The texture is set on every showing, because a pooled effect may last have served the other
    // side.
    for (const Ref<Renderer>& renderer : renderers) {
        for (const std::shared_ptr<Material>& material : renderer->materials()) {
            material->SetMainTexture(caster->isLocalPlayer() ? localTexture : remoteTexture);
        }
    }
    ToggleAnimator(true);
    CallLater("Impact", impactTime, [this] { Play("Impact"); });
    // Counted from the start, not from the impact: with an impact time of 1 it returns after 4
    // seconds.
    ReturnAfter(impactTime + showSeconds);
}

// Puts the scale back to one, so that the next showing does not inherit this one's.
void SpellFXCaptureTower::ResetPoolable() {
    IImpactVFXController::ResetPoolable();
    transform()->SetLocalScale(Vector3::one);
}

void SpellFXCaptureTower::Init(Vector3, PlayerController*, LaneController&, float) {
    Log::Error(name() + " cannot be shown at a bare position: it is not implemented");
}

}  // namespace gorath
