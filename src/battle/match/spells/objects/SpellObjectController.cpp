/*
 * Holds what travelling spells share: their place on a lane, their sustained sound, and how they
 * hurt units and villages. Init binds the object to a caster, lane and spell, and the other
 * methods rely on those pointers. Derived classes advance laneT, move the body to LanePosition()
 * and call Strike or DamageVillage when something is hit. Changes that must be made once are
 * limited to the caster's owner side.
 */
#include "battle/match/spells/objects/SpellObjectController.h"

#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/presentation/scenery/spells/SmokePuffFXController.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

void SpellObjectController::Start() {
    InGameEvents::OnGameOver().Connect(this, &SpellObjectController::HandleGameOver);
}

void SpellObjectController::OnDisable() {
    if (isApplicationQuitting) return;
    StopAudio(0);
    InGameEvents::OnGameOver().DisconnectAll(this);
}

void SpellObjectController::HandleGameOver(const GameResults&) {
    StopAudio(0);
}

void SpellObjectController::Init(PlayerController& spellCaster, LaneController& startLane,
                                 const UnitSpellData& spell) {
    // The caster and lane must be set before the body is placed, because LanePosition() reads
    // both, along with laneT.
    caster = &spellCaster;
    lane = &startLane;
    unitSpellData = &spell;
    laneT = 0;
    rigidbody->SetPosition(LanePosition());
    if (const SpellAudio* sounds = GorathAudioManager::GetSpellAudio(spell.ID))
        sounds->sustain.Play(0);
}

void SpellObjectController::StopAudio(float delay) {
    // OnDisable can come before the first Init, when there is no spell whose sound could be
    // stopped.
    if (!unitSpellData) return;
    if (const SpellAudio* sounds = GorathAudioManager::GetSpellAudio(unitSpellData->ID)) {
        sounds->sustain.Stop(0, delay);
    }
}

void SpellObjectController::RemoveFromBattleField(bool withPoof) {
    if (withPoof) {
        const auto puff = PoolManager::GetPoolable<SmokePuffFXController>();
        // The puff needs the object's position and lane, so it is set up before the return to the
        // pool. When the pool yields none, the object is still removed.
        if (puff) puff->Init(transform()->position(), nullptr, *lane, 0);
    }
    ReturnToPool();
}

int SpellObjectController::laneID() const {
    return lane->laneID;
}

Vector3 SpellObjectController::LanePosition() const {
    return lane->GetLanePosition(laneT, caster->isLocalPlayer());
}

void SpellObjectController::Strike(UnitController& unit) {
    for (const std::shared_ptr<SpellEffect>& effect : unitSpellData->effects) {
        // Tested again before each effect, since an earlier one may have sent the unit back to the
        // pool or given it a shield. The remaining effects are then skipped.
        if (unit.isInPool || unit.conditions().GetCondition<DestructibleSpellShieldCondition>())
            return;
        // On the owner side the client part runs first; AffectUnit runs on every peer that strikes
        // with its own copy.
        if (caster->isOwnerSide()) effect->AffectUnitClient(*unitSpellData, *caster, unit);
        effect->AffectUnit(*unitSpellData, *caster, unit);
    }
}

void SpellObjectController::DamageVillage(int damage) {
    // Zero is common, as for spells without village damage, and sends nothing. A negative value is
    // dropped too, so this cannot heal a village.
    if (damage <= 0 || !caster->isOwnerSide()) return;
    PlayerNetworkController::instance()->ChangeStatValue(caster->opponent()->playerID(), -damage,
                                                         PlayerStatType::Health, laneID(), true);
}

}  // namespace gorath
