/*
 * Applies one timed stat change, aimed either at a single unit or at a whole lane. Both paths
 * first pass through WithSkills, which adds the caster's skill bonuses to the configured numbers,
 * and then hand the finished options to CoreGameTools. The unit path can drop out early and
 * reports its result as an event; the lane path adds the aura settings instead. The effect is
 * const while it is applied, so what varies per cast lives in the local options.
 */
#include "battle/match/spells/effects/SpellEffectStatChange.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {
namespace {

// Builds the options afresh for each use. The aura fields and enableVisualEffect are left at their
// defaults, which AffectUnit keeps and AffectLane overwrites. The caster's skillPointManager must
// be set.
StatChangeOptions WithSkills(const SpellEffectStatChange& effect, const SpellData& spell,
                             const PlayerController& caster) {
    const SkillPointManager& skills = *caster.skillPointManager;
    return {
        .statType = effect.stat,
        .amount = effect.amount.amount + skills.GetSpellStatChangeAmount(spell.ID),
        .blendMode = effect.blendMode,
        .disable = effect.amount.disable,
        .duration = effect.duration + skills.GetSpellStatChangeDuration(spell.ID),
    };
}

}  // namespace

GORATH_REGISTER(SpellEffectStatChange);

void SpellEffectStatChange::Describe(Fields<SpellEffectStatChange>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("stat", &SpellEffectStatChange::stat);
    fields.Add("amount", &SpellEffectStatChange::amount);
    fields.Add("blendMode", &SpellEffectStatChange::blendMode);
    fields.Add("duration", &SpellEffectStatChange::duration);
    fields.Add("handlesVisual", &SpellEffectStatChange::handlesVisual);
}

void SpellEffectStatChange::AffectUnit(const SpellData& spellData, PlayerController& caster,
                                       UnitController& target) const {
    // Underground units of other players are out of reach, while the caster's own can still be
    // changed there.
    if (target.behaviourController->isUnderground && target.playerID() != caster.playerID()) return;
    StatChangeOptions change = WithSkills(*this, spellData, caster);

    // Attack speed builds only on a unit's own lasting bonus, never on another spell or an aura.
    const auto* existing = target.conditions().GetCondition<DestructibleStatCondition>();
    if (existing && stat == DestructibleStatType::AttackSpeed) {
        if (!existing->cacheCondition ||
            UnitManager::instance()->HasStatAura(target, existing->statType)) {
            return;
        }
        // An existing bonus of 1.2 and a spell amount of 1.5 give 1.8. Skill bonuses are already
        // in the amount here, so they are scaled as well.
        change.amount *= existing->amount;
    }

    // The event carries what StatChange returns, not the amount that was asked for.
    const float reported = CoreGameTools::StatChange(spellData, target, change);
    InGameEvents::TriggerSpellStatChange(caster.isLocalPlayer(), spellData.ID,
                                         Math::ToInt(reported));
}

void SpellEffectStatChange::AffectLane(const SpellData& spellData, PlayerController& caster,
                                       LaneController& lane) const {
    // The target side and the lanes are read from UnitSpellData. The cast is by reference, so a
    // spell of another type throws std::bad_cast.
    const auto& spell = dynamic_cast<const UnitSpellData&>(spellData);
    StatChangeOptions change = WithSkills(*this, spell, caster);
    change.aura = spell.playerTarget;
    change.auraLane = spell.lanes;
    change.enableVisualEffect = handlesVisual;
    CoreGameTools::LaneStatChange(spell, caster, lane, change);
}

}  // namespace gorath
