#pragma once

#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "battle/match/spells/objects/SpellObjectController.h"
#include "engine/room/protocol/RoomValue.h"
#include "engine/scene/Task.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

struct CannonSpellData;
class IDestructibleController;
class SpellClientManager;
struct SpellData;
class UnitController;

/// Applies spells on every peer at their impact time, and keeps the spell objects in play.
///
/// A cast takes three steps: it is queued, the caster's owner side picks its targets
/// (SpellClientManager), and the operations here carry out what was picked.
// The spell visuals play their animation states by name, so no hashes of those names are kept.
class SpellManager : public Monoton<SpellManager> {
public:
    /// Does nothing except on the caster's owner side.
    void ActivateSpell(PlayerController& caster, const SpellData& spell, int laneID,
                       double castTime);
    /// The ids name units, or cannons for a cannon spell.
    void AffectDestructibles(PlayerController& caster, const SpellData& spell,
                             const ByteArray& targetNetworkIDs, double castTime);
    void AffectLanes(PlayerController& caster, const UnitSpellData& spell, int targetLaneID,
                     double castTime);
    void RollOutSpell(PlayerController& caster, const UnitSpellData& spell, int targetLaneID);
    /// The laser always starts on the first lane.
    void LaneLaserSpell(PlayerController& caster, const UnitSpellData& spell);
    void SpellAborted(int playerID, int spellID) { spellAborted(playerID, spellID); }

    std::vector<Ref<SpellObjectController>> GetSpellControllers(int laneID) const;
    /// The player's first object in play of exactly that kind.
    template <class T>
    Ref<T> GetSpellObject(int playerID) const {
        return FindSpellObject(typeid(T), playerID).template As<T>();
    }
    void RemoveFromSpellList(const SpellObjectController* spellObject);

    /// playerID, spellID
    Event<int, int> spellAborted;
    std::vector<Ref<SpellObjectController>> spellObjectList;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    Task CoAffectUnits(Ref<PlayerController> caster, const UnitSpellData* spell,
                       std::vector<Ref<UnitController>> units, double castTime);
    Task CoAffectCannons(Ref<PlayerController> caster, const CannonSpellData* spell,
                         ByteArray cannonIDs, double castTime);
    Task CoAffectLanes(Ref<PlayerController> caster, const UnitSpellData* spell, int targetLaneID,
                       double castTime);
    void Launch(SpellObjectController* object, PlayerController& caster, LaneController& lane,
                const UnitSpellData& spell);
    Ref<SpellObjectController> FindSpellObject(const std::type_info& kind, int playerID) const;
    void HandleGameOver(const GameResults& results);

    Ref<SpellClientManager> clientManager;
};

}  // namespace gorath
