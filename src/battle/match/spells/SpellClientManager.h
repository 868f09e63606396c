#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

class PlayerController;
class UnitController;

/// The caster's side of a spell: it picks the targets from its own view of the battle and tells
/// every peer what was hit.
class SpellClientManager : public Component {
public:
    using Units = std::vector<Ref<UnitController>>;

    void ActivateSpell(PlayerController& caster, const SpellData& spell, int laneID,
                       double castTime);
    static Units FilterTargets(Units units, SpellTargetFilterType filter);

private:
    struct Cast {
        Ref<PlayerController> caster;
        const UnitSpellData* spell = nullptr;
        int laneID = 0;
        double castTime = 0;
    };

    void CastOnUnits(const Cast& cast);
    static void CastInstant(const Cast& cast);
    Task CoCastRandomHits(Cast cast);
    static Units FindTargets(const Cast& cast, bool onlyActive);
};

}  // namespace gorath
