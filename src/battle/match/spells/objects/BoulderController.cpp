/*
 * Moves a boulder along its lane in steps, shaking the camera and turning the model as it goes.
 * Units touched by its collider are queued in targetList and struck a frame later by
 * CoCheckTargets. The roll ends in Explode, reached either from ManualUpdate near the far end,
 * after the village is damaged, or from contact with another boulder, which costs the village
 * nothing.
 */
#include "battle/match/spells/objects/BoulderController.h"

#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/spells/SpellManager.h"
#include "battle/match/spells/effects/SpellEffectVillageDamage.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/spells/BoulderModelController.h"
#include "battle/presentation/scenery/spells/SpellFXBoulderExplosion.h"
#include "battle/simulation/colliders/DestructibleColliderController.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/conditions/ImmuneToBoulderCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {
namespace {

constexpr float rumble = 0.05f;
constexpr float degreesPerLaneUnit = 27;
/// How far down the lane it hits the village.
constexpr float impactFraction = 0.9f;

}  // namespace

GORATH_REGISTER(BoulderController);

void BoulderController::Awake() {
    modelController = GetComponentInChildren<BoulderModelController>();
}

void BoulderController::Init(PlayerController& spellCaster, LaneController& startLane,
                             const UnitSpellData& spell) {
    // The object comes from a pool, so entries from its previous cast could still be listed.
    targetList.clear();
    SpellObjectController::Init(spellCaster, startLane, spell);
    modelController->Init(nullptr, startLane);
}

bool BoulderController::ManualUpdate() {
    InGameCameraController::instance()->ManualShake(rumble);
    const float step = StepLength();
    laneT += step;
    rigidbody->MovePosition(LanePosition());
    const Vector3 axis = caster->isLocalPlayer() ? Vector3::right : Vector3::left;
    // The turn follows the distance really covered, so a slowed boulder also spins more slowly: a
    // step of 0.1 turns it by 2.7 degrees.
    modelController->boulderTransform->Rotate(axis * (step * degreesPerLaneUnit));
    // On a lane 20 long the boulder hits at 18. Until then the object stays in play.
    if (laneT < impactFraction * lane->maxDistance()) return false;

    DamageVillage(VillageDamage());
    Explode();
    return true;
}

float BoulderController::StepLength() const {
    const float step = unitSpellData->propagation.speed * Time::deltaTime();
    // The slowdown belongs to the lane and is looked up each step, so it takes hold or ends in
    // mid-roll. An amount of 0.5 halves the step.
    const auto* slowdown =
        lane->conditionController->GetStatCondition(DestructibleStatType::MovementSpeed);
    return slowdown ? step * slowdown->amount : step;
}

int BoulderController::VillageDamage() const {
    int sum = 0;
    for (const std::shared_ptr<SpellEffect>& effect : unitSpellData->effects) {
        if (const auto* damage = dynamic_cast<const SpellEffectVillageDamage*>(effect.get()))
            sum += damage->villageDamage;
    }
    // Effects of 2 and 3 give 5. Without any the sum is 0, which DamageVillage ignores.
    return sum;
}

void BoulderController::Explode() {
    if (const SpellAudio* sounds = GorathAudioManager::GetSpellAudio(unitSpellData->ID)) {
        StopAudio(sounds->termination.delay);
        sounds->termination.Play(0);
    }
    InGameCameraController::instance()->ResetShakePosition();
    const auto explosion = PoolManager::GetPoolable<SpellFXBoulderExplosion>();
    if (explosion) explosion->Init(transform()->position(), *caster, *lane);
    // This returns the object to the pool, so it comes last, after the position, caster and lane
    // have been used. No smoke puff is asked for, as the explosion takes its place.
    RemoveFromBattleField(false);
}

void BoulderController::OnTriggerEnter(BoxCollider& other) {
    if (isInPool) return;
    if (other.GetComponent<BoulderController>()) {
        // ManualUpdate reports the end of a roll by returning true. A collision happens outside
        // that call, so the boulder must take itself off the list.
        SpellManager::instance()->RemoveFromSpellList(this);
        Explode();
    } else if (const Ref<UnitController> unit = FindBodyOwner(other)) {
        targetList.emplace_back(*unit);
        StartTask(CoCheckTargets());
    }
}

Task BoulderController::CoCheckTargets() {
    co_await NextFrame();
    // Going backwards keeps the indices still to be visited valid when an entry is erased. Two
    // units touched together start two tasks; the first strikes both and the second finds their
    // entries gone.
    for (auto i = std::ssize(targetList) - 1; i >= 0; --i) {
        UnitController* unit = targetList[i].IfInPlay();
        // An immune unit stays listed and is tested again when a later touch starts another check.
        // Units no longer in play are dropped without a strike.
        if (unit && !MayStrike(*unit)) continue;
        targetList.erase(targetList.begin() + i);
        if (unit) Strike(*unit);
    }
}

bool BoulderController::MayStrike(const UnitController& unit) const {
    return !unit.conditions().GetCondition<ImmuneToBoulderCondition>() &&
           CoreGameTools::IsTargetPlayer(caster->playerID(), unit.playerID(),
                                         unitSpellData->playerTarget);
}

}  // namespace gorath
