/*
 * Shows a spell's approach, waits for its impact time and then applies its effects to units,
 * cannons or lanes. AffectDestructibles and AffectLanes each start a task for this, so the calls
 * return before the spell has landed. Boulders and lasers skip that wait: Launch puts them into
 * spellObjectList, and FixedUpdate steps them until they report that they are done or the game
 * ends. What runs on every peer is kept apart from what runs on the caster's owner side, where the
 * Client half of an effect comes first.
 */
#include "battle/match/spells/SpellManager.h"

#include <algorithm>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/spells/SpellClientManager.h"
#include "battle/match/spells/objects/BoulderController.h"
#include "battle/match/spells/objects/LaneLaserController.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLife.h"
#include "battle/simulation/units/UnitManager.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/spells/CannonSpellData.h"

namespace gorath {
namespace {

/// The least time that a spell's visual gets to land, however late its message came.
constexpr double shortestImpactDelay = 0.1;

// With a cast at 20.0 and a minimum cast time of 1.5, the impact is at 21.5 on the network clock,
// whenever the message arrived.
double ImpactTime(double castTime) {
    return castTime + InterfaceStaticData::gameSettings()->minimumSpellCastTime;
}

// The time is tested before the first wait, so a message that arrives after the impact time goes
// on at once, without losing a frame.
Task CoWaitForImpact(double castTime) {
    while (TimeManager::networkTime() < ImpactTime(castTime)) co_await NextFrame();
}

void PlayImpactSound(const SpellData& spell) {
    if (const SpellAudio* sounds = GorathAudioManager::GetSpellAudio(spell.ID))
        sounds->impact.Play(0);
}

template <class Targets>
void ShowApproach(const SpellData& spell, PlayerController& caster, const Targets& targets,
                  double castTime) {
    // With the impact due at 21.5, a message handled at 21.0 gives a delay of 0.5. One handled at
    // 21.45 would leave 0.05 and is raised to 0.1. This floor is for the visual alone;
    // CoWaitForImpact does not know of it.
    const double delay =
        std::max(shortestImpactDelay, ImpactTime(castTime) - TimeManager::networkTime());
    PlayImpactSound(spell);
    for (const auto& target : targets) {
        MatchLooks::current().ShowSpellEffect(spell.visualEffect, caster, *target,
                                              static_cast<float>(delay));
    }
}

// A unit without the condition counts as unshielded. Where there is one, the condition itself
// decides from the caster, the spell and the unit's player.
bool IsShielded(const UnitController& unit, const SpellData& spell,
                const PlayerController& caster) {
    const auto* shield = unit.conditions().GetCondition<DestructibleSpellShieldCondition>();
    return shield && shield->CanBeActivated(caster, spell, *unit.player);
}

// Effects run in the order of the spell's list, and a shield stops them one by one: with a shield
// effect listed before a freeze, the shield goes up and may then block the freeze of the same
// spell.
void ApplyToUnit(const UnitSpellData& spell, PlayerController& caster, UnitController& unit) {
    for (const std::shared_ptr<SpellEffect>& effect : spell.effects) {
        // Asked anew for each effect, since an earlier one may have raised the shield.
        if (IsShielded(unit, spell, caster)) {
            MatchLooks::current().ShowSpellShieldImpact(unit);
            continue;
        }
        if (caster.isOwnerSide()) {
            effect->AffectUnitClient(spell, caster, unit);
            // The Client half may have sent the unit back to its pool. Going on would let this
            // effect and the later ones act on an object that no longer stands for the target.
            if (unit.isInPool) return;
            if (spell.showTextFeedback) {
                MatchLooks::current().ShowSpellName(unit, spell.localizedName(),
                                                    caster.isLocalPlayer());
            }
        }
        effect->AffectUnit(spell, caster, unit);
    }
}

}  // namespace

GORATH_REGISTER(SpellManager);

void SpellManager::Awake() {
    clientManager = GetComponent<SpellClientManager>();
}

void SpellManager::Start() {
    InGameEvents::OnGameOver().Connect(this, &SpellManager::HandleGameOver);
}

void SpellManager::ActivateSpell(PlayerController& caster, const SpellData& spell, int laneID,
                                 double castTime) {
    if (caster.isOwnerSide()) clientManager->ActivateSpell(caster, spell, laneID, castTime);
}

// The kind of spell data decides how the ids are read; a spell of neither kind does nothing. The
// task keeps a bare pointer to the spell, so the spell data has to outlive the wait.
void SpellManager::AffectDestructibles(PlayerController& caster, const SpellData& spell,
                                       const ByteArray& targetNetworkIDs, double castTime) {
    if (GameSceneController::instance()->isGameEnded) return;
    if (const auto* unitSpell = dynamic_cast<const UnitSpellData*>(&spell)) {
        StartTask(CoAffectUnits(&caster, unitSpell,
                                UnitManager::instance()->GetUnits(targetNetworkIDs), castTime));
    } else if (const auto* cannonSpell = dynamic_cast<const CannonSpellData*>(&spell)) {
        StartTask(CoAffectCannons(&caster, cannonSpell, targetNetworkIDs, castTime));
    }
}

Task SpellManager::CoAffectUnits(Ref<PlayerController> caster, const UnitSpellData* spell,
                                 std::vector<Ref<UnitController>> units, double castTime) {
    ShowApproach(*spell, *caster, units, castTime);
    // A target may die during the wait, and its object come back as another unit.
    std::vector<UnitLife> targets;
    for (const Ref<UnitController>& unit : units) targets.emplace_back(*unit);

    co_await CoWaitForImpact(castTime);
    for (const UnitLife& target : targets) {
        // Asked right before each use rather than once for the whole list, as the effects on one
        // target may take a later one out of play.
        if (UnitController* unit = target.IfInPlay()) ApplyToUnit(*spell, *caster, *unit);
    }
}

// The ids are taken by value because the task outlives the call that passed them; a reference
// could dangle after the first wait.
Task SpellManager::CoAffectCannons(Ref<PlayerController> caster, const CannonSpellData* spell,
                                   ByteArray cannonIDs, double castTime) {
    auto cannons = CannonManager::instance()->GetCannons(cannonIDs);
    // Ids without a cannon come back as empty references, which the loops below would dereference.
    std::erase_if(cannons, [](const Ref<CannonController>& cannon) { return !cannon; });
    ShowApproach(*spell, *caster, cannons, castTime);

    co_await CoWaitForImpact(castTime);
    // The other peers have only shown the approach; the cannon itself is changed from the owner
    // side alone.
    if (!caster->isOwnerSide()) co_return;
    for (const Ref<CannonController>& cannon : cannons) spell->AffectCannonServer(*caster, *cannon);
}

void SpellManager::AffectLanes(PlayerController& caster, const UnitSpellData& spell,
                               int targetLaneID, double castTime) {
    StartTask(CoAffectLanes(&caster, &spell, targetLaneID, castTime));
}

Task SpellManager::CoAffectLanes(Ref<PlayerController> caster, const UnitSpellData* spell,
                                 int targetLaneID, double castTime) {
    PlayImpactSound(*spell);
    co_await CoWaitForImpact(castTime);
    // The game may have ended during the wait, so this is tested after it.
    if (GameSceneController::instance()->isGameEnded) co_return;

    // Lanes are looked up at impact, not at the cast. Each lane gets the whole list of effects
    // before the next lane has its turn.
    for (const Ref<LaneController>& lane :
         LaneManager::instance()->GetLanes(targetLaneID, spell->lanes)) {
        for (const std::shared_ptr<SpellEffect>& effect : spell->effects) {
            if (caster->isOwnerSide()) effect->AffectLaneClient(*spell, *caster, *lane);
            effect->AffectLane(*spell, *caster, *lane);
        }
    }
}

// Launches one boulder for each lane that the spell's lane setting yields around the target lane,
// without waiting for an impact time.
void SpellManager::RollOutSpell(PlayerController& caster, const UnitSpellData& spell,
                                int targetLaneID) {
    PlayImpactSound(spell);
    for (const Ref<LaneController>& lane :
         LaneManager::instance()->GetLanes(targetLaneID, spell.lanes)) {
        Launch(PoolManager::GetPoolable<BoulderController>(), caster, *lane, spell);
    }
}

void SpellManager::LaneLaserSpell(PlayerController& caster, const UnitSpellData& spell) {
    PlayImpactSound(spell);
    Launch(PoolManager::GetPoolable<LaneLaserController>(), caster,
           *LaneManager::instance()->GetLane(0), spell);
}

void SpellManager::Launch(SpellObjectController* object, PlayerController& caster,
                          LaneController& lane, const UnitSpellData& spell) {
    // Without an object from the pool, that launch is dropped silently.
    if (!object) return;
    // Init comes before the object is listed, so that FixedUpdate and the lookups by lane or
    // caster never meet one that is not set up.
    object->Init(caster, lane, spell);
    spellObjectList.emplace_back(object);
}

void SpellManager::FixedUpdate() {
    for (std::size_t i = 0; i < spellObjectList.size();) {
        // A copy, not a reference into the list: it keeps the object at hand while the list
        // changes under it.
        const Ref<SpellObjectController> object = spellObjectList[i];
        if (object->ManualUpdate()) {
            // The index stays put, since the next object slides into the gap. In [a, b, c] with b
            // done at index 1, c moves to index 1 and is stepped next; advancing would skip it.
            RemoveFromSpellList(object);
        } else {
            ++i;
        }
    }
}

void SpellManager::HandleGameOver(const GameResults&) {
    // The list is emptied before the walk, so an object that calls RemoveFromSpellList while
    // leaving cannot disturb the loop.
    for (const Ref<SpellObjectController>& object : std::exchange(spellObjectList, {})) {
        object->RemoveFromBattleField(true);
    }
}

// Does nothing if the object is not listed, so removing it twice does no harm.
void SpellManager::RemoveFromSpellList(const SpellObjectController* spellObject) {
    std::erase_if(spellObjectList, [&](const auto& object) { return object == spellObject; });
}

// Returns a list of its own, so the caller can remove spell objects while walking it.
std::vector<Ref<SpellObjectController>> SpellManager::GetSpellControllers(int laneID) const {
    std::vector<Ref<SpellObjectController>> onLane;
    for (const Ref<SpellObjectController>& object : spellObjectList) {
        if (object->laneID() == laneID) onLane.push_back(object);
    }
    return onLane;
}

Ref<SpellObjectController> SpellManager::FindSpellObject(const std::type_info& kind,
                                                         int playerID) const {
    for (const Ref<SpellObjectController>& object : spellObjectList) {
        // Compares the exact type, so an object of a derived class does not match its base. The
        // list is in launch order, which makes the first match the oldest; with no match the
        // result is null.
        if (object->type().id == kind && object->caster->playerID() == playerID) return object;
    }
    return nullptr;
}

}  // namespace gorath
