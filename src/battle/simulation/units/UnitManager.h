#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/math/Vector3.h"
#include "battle/simulation/conditions/AuraIndex.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Task.h"
#include "foundation/singletons/Monoton.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class AbilityManager;
class GameObjectPoolController;
class PlayerController;

/// The units in play. It prepares their pools, hands out their network ids, steps them in one
/// fixed order on every peer, and answers who stands where.
class UnitManager : public Monoton<UnitManager> {
public:
    /// Network ids are one byte, and 0 means no unit.
    static constexpr std::size_t maxUnits = 255;

    static void Describe(Fields<UnitManager>& fields);

    /// Fills each player's pool with units that carry its hero's models, over several frames, and
    /// then sets `isInited`. Both players must be registered.
    void Init();

    /// The next free id, or 0 when `maxUnits` are in play. A peer that is not the master draws from
    /// the far side of the cycle, so that the two never pick the same id in the same moment.
    std::uint8_t GetNextUnitNetworkID() const;
    bool IsUnitNetworkIDInUse(std::uint8_t id) const;

    /// Null when the id is taken. The unit acts from `activationTime` plus the spawn time.
    Ref<UnitController> AddUnit(std::uint8_t unitNetworkID, int playerID, int unitID, int laneID,
                                double activationTime, float laneT, bool isFromMaster = true);
    void RemoveUnit(std::uint8_t unitNetworkID, bool hasDied);
    /// Removes every unit as killed, without `OnUnitDeath` or death triggers.
    void RemoveAllUnits();
    /// The most units that have been in play at once.
    int GetMaxUnitCount() const { return maxUnitCount; }

    // Lists are in the order of `allActiveUnits`.

    Ref<UnitController> GetUnit(std::uint8_t unitNetworkID) const {
        return unitsByID[unitNetworkID];
    }
    /// A repeated id gives its unit again; an unknown one gives nothing.
    UnitList GetUnits(const UnitIDList& unitNetworkIDs) const;
    /// The units that a player can see: never an underground enemy, and for a computer player none
    /// that is sheltered or has not come far enough for its profile to notice.
    UnitList GetUnits(int requestPlayerID, PlayerTargetType playerTargetType, int laneID,
                      bool onlyActive, bool includeDying, LaneTargetType laneTargetType) const;
    /// The units whose bodies touch a sphere, in the order in which physics finds them.
    UnitList GetUnitsInRange(Vector3 origin, float range, int requesterPlayerID,
                             PlayerTargetType playerTarget) const;

    bool HasStatAura(const IDestructibleController& target, DestructibleStatType statType) const;
    /// The factor of the first unit whose aura changes the stat, or 1: auras never stack.
    float GetAuraAmount(const IDestructibleController& target, DestructibleStatType statType) const;
    /// The conditions of exactly one kind whose auras cover the target.
    std::vector<DestructibleCondition*> GetAuraConditions(
        ConditionKind kind, const IDestructibleController& target) const;
    const AuraIndex& auras() const;
    /// Called when a condition with an aura comes or goes.
    void InvalidateAuras() { areAurasStale = true; }

    Event<UnitController&> OnUnitSpawn;
    /// Raised after any removal, by death or not.
    Event<UnitController&> OnUnitDeath;

    Ref<AbilityManager> abilityManager;
    /// The id of the unit that the master added last.
    std::uint8_t currentUnitNetworkID = 0;
    /// In order of addition. A remote call may change it: loop by index.
    UnitList allActiveUnits;
    bool isInited = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGameEnded();

    Task PrepareUnits(Ref<PlayerController> localPlayer, Ref<PlayerController> remotePlayer);
    /// A copy of the unit template with the models of the player's hero; null when it has none.
    Ref<UnitController> MakePoolTemplate(const PlayerController& player,
                                         const std::string& templateName);
    void TakeOutOfPlay(UnitController& unit, bool hasDied);

    Ref<UnitController> unitTemplate;
    Ref<GameObjectPoolController> localPool;
    Ref<GameObjectPoolController> remotePool;
    int unitLayerInt = 0;
    int maxUnitCount = 0;
    std::array<Ref<UnitController>, maxUnits + 1> unitsByID;
    mutable AuraIndex auraIndex;
    mutable bool areAurasStale = false;
};

}  // namespace gorath
