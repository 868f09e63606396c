#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class CannonController;
class PlayerController;

/// A spell that takes or neutralises cannon towers.
struct CannonSpellData : SpellData {
    static void Describe(Fields<CannonSpellData>& fields);

    float GetDuration() const override { return 0; }
    /// Runs on the caster's side only.
    void AffectCannonServer(PlayerController& caster, CannonController& cannon) const;

    LaneTargetType target = LaneTargetType::Targeted;
    /// Who gets the tower; `None` and `All` leave it neutral.
    PlayerTargetType setOwner = PlayerTargetType::None;
};

}  // namespace gorath
