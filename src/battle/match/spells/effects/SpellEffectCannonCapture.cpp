/*
 * Puts a capture speed condition on a lane, with speed, duration and blend mode from the design
 * data.
 */
#include "battle/match/spells/effects/SpellEffectCannonCapture.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/simulation/conditions/ConditionController.h"
#include "battle/simulation/conditions/DestructibleCaptureSpeedCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

GORATH_REGISTER(SpellEffectCannonCapture);

void SpellEffectCannonCapture::Describe(Fields<SpellEffectCannonCapture>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("duration", &SpellEffectCannonCapture::duration);
    fields.Add("captureSpeed", &SpellEffectCannonCapture::captureSpeed);
    fields.Add("blendMode", &SpellEffectCannonCapture::blendMode);
}

void SpellEffectCannonCapture::AffectLane(const SpellData& spellData, PlayerController& caster,
                                          LaneController& lane) const {
    // A cast to a reference throws if the spell is not a unit spell. SpellManager::CoAffectLanes
    // passes only unit spells, so it holds there.
    const PlayerTargetType aura = dynamic_cast<const UnitSpellData&>(spellData).playerTarget;
    // The condition goes to the lane's own controller and keeps the caster along with the spell's
    // player target.
    lane.conditionController->AddCondition(std::make_shared<DestructibleCaptureSpeedCondition>(
        spellData, captureSpeed, duration, blendMode, aura, &caster));
}

}  // namespace gorath
