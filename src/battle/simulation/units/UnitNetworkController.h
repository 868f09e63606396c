#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "battle/simulation/colliders/DestructibleColliderType.h"
#include "battle/simulation/units/UnitList.h"
#include "battle/simulation/units/UnitState.h"
#include "battle/simulation/units/UnitTraits.h"
#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

class UnitManager;

/// Sends every decision about a unit to all peers and applies those that arrive. The sender's own
/// copy is applied before the send returns. A call for a unit that is not in play does nothing.
class UnitNetworkController : public NetworkSingleTon<UnitNetworkController> {
public:
    using UnitID = std::uint8_t;

    /// Announces a played unit orb; the master answers with `AddUnit`.
    void QueueUnit(int playerID, int orbID, int laneID, double activationTime);
    /// Draws the new unit's id.
    void AddUnit(int playerID, int unitID, int laneID, double activationTime, float laneT);
    void RemoveUnit(UnitID unit, bool hasDied);
    void MoveUnit(UnitID unit, float laneT, float speed);
    /// Also replaces every peer's idea of where the unit stands.
    void ChangeState(UnitID unit, UnitState unitState, float pathDistance);
    void StartAttack(UnitID unit, double attackStartTime, const UnitIDList& unitTargetIDs);
    /// `sender` need not be in play; 0 is none.
    void ChangeHealth(UnitID sender, UnitID target, int amount);
    void AddOrRemoveTargetUnit(UnitID unit, UnitID target, DestructibleColliderType colliderType,
                               bool add);
    void SetPlayer(UnitID unit, int playerID);
    void SetLane(UnitID unit, int laneID, float laneT);
    void ReachVillage(UnitID unit);
    void SetDying(UnitID unit, bool isDying, double removalTime);
    void SetIsUnderground(UnitID unit, bool isUnderground);
    void SetMovementDisabled(UnitID unit, bool movementDisabled);
    void SetBattleDisabled(UnitID unit, bool battleDisabled);
    void SetAttackType(UnitID unit, UnitAttackType attackType);
    void SetIntangibleness(UnitID unit, UnitIntangiblenessType intangibleness);
    void QueueAbility(UnitID owner, int abilityIndex, const UnitIDList& targets);

private:
    void Awake() override;

    void RemoteQueueUnit(int playerID, int orbID, int laneID, double activationTime);
    void RemoteAddUnit(UnitID id, int playerID, int minionID, int laneID, double activationTime,
                       float laneT, const MixedArray& customParams);
    void RemoteRemoveMinion(UnitID id, bool hasDied);
    void RemoteMoveUnit(UnitID id, float laneT, float speed);
    void RemoteChangeState(UnitID id, std::uint8_t unitStateByte, float pathDistance);
    void RemoteStartAttack(UnitID id, double attackStartTime, const UnitIDList& unitTargetIDs);
    void RemoteChangeHealth(UnitID senderID, UnitID targetID, int amount);
    void RemoteAddOrRemoveTargetUnit(UnitID id, UnitID targetID, std::uint8_t colliderType,
                                     bool add);
    void RemoteSetPlayer(UnitID id, int playerID);
    void RemoteSetLane(UnitID id, int laneID, float laneT);
    void RemoteReachVillage(UnitID id);
    void RemoteSetDying(UnitID id, bool isDying, double removalTime);
    void RemoteSetIsUnderground(UnitID id, bool isUnderground);
    void RemoteSetMovementDisabled(UnitID id, bool movementDisabled);
    void RemoteSetBattleDisabled(UnitID id, bool battleDisabled);
    void RemoteSetAttackType(UnitID id, std::uint8_t attackType);
    void RemoteSetIntangibleness(UnitID id, std::uint8_t intangibleness);
    void RemoteQueueAbility(UnitID id, int abilityIndex, const UnitIDList& targets);

    Ref<UnitManager> unitManager;
};

}  // namespace gorath
