/*
 * Describes the kinds of skill to the field lists and writes their texts. The concrete spell and
 * unit skills each store one modifier and hand it up through amount(), so that the two shared
 * bases can write the texts for all of them. Those texts are patterns from SkillPointData, filled
 * with the localized name of the orb and the size of the change.
 */
#include "gamedata/skills/SkillKinds.h"

#include "base/text/Format.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/orbs/IOrbData.h"
#include "gamedata/orbs/OrbType.h"

#include <cmath>

namespace gorath {

GORATH_REGISTER(SPDefaultModifierData);

void SPDefaultModifierData::Describe(Fields<SPDefaultModifierData>& fields) {
    fields.Base<SkillPointData>();
    fields.Add("type", &SPDefaultModifierData::type);
    fields.Add("modifier", &SPDefaultModifierData::modifier);
}

GORATH_REGISTER(SPEnableDeckBuidlingData);

// The skill has no values of its own, so only the common skill fields are listed.
void SPEnableDeckBuidlingData::Describe(Fields<SPEnableDeckBuidlingData>& fields) {
    fields.Base<SkillPointData>();
}

// The two shared bases are not kinds of their own, so no document may name them.
void SPSpellData::Describe(Fields<SPSpellData>& fields) {
    fields.Base<SkillPointData>();
    fields.Add("spell", &SPSpellData::spell);
}

GORATH_REGISTER(SPSpellCostData);

void SPSpellCostData::Describe(Fields<SPSpellCostData>& fields) {
    // The direct parent is enough, as it adds the common skill fields itself; naming
    // SkillPointData here instead would lose the spell.
    fields.Base<SPSpellData>();
    fields.Add("costModifier", &SPSpellCostData::costModifier);
}

GORATH_REGISTER(SPSpellStatAmountData);

void SPSpellStatAmountData::Describe(Fields<SPSpellStatAmountData>& fields) {
    fields.Base<SPSpellData>();
    fields.Add("amountModifier", &SPSpellStatAmountData::amountModifier);
}

GORATH_REGISTER(SPSpellStatDurationData);

void SPSpellStatDurationData::Describe(Fields<SPSpellStatDurationData>& fields) {
    fields.Base<SPSpellData>();
    fields.Add("durationModifier", &SPSpellStatDurationData::durationModifier);
}

GORATH_REGISTER(SPSpellTargetCountData);

void SPSpellTargetCountData::Describe(Fields<SPSpellTargetCountData>& fields) {
    fields.Base<SPSpellData>();
    fields.Add("targetAmountModifier", &SPSpellTargetCountData::targetAmountModifier);
}

void SPUnitData::Describe(Fields<SPUnitData>& fields) {
    fields.Base<SkillPointData>();
    fields.Add("unit", &SPUnitData::unit);
}

GORATH_REGISTER(SPUnitCostData);

void SPUnitCostData::Describe(Fields<SPUnitCostData>& fields) {
    fields.Base<SPUnitData>();
    fields.Add("costModifier", &SPUnitCostData::costModifier);
}

GORATH_REGISTER(SPUnitHPData);

void SPUnitHPData::Describe(Fields<SPUnitHPData>& fields) {
    fields.Base<SPUnitData>();
    fields.Add("hpModifier", &SPUnitHPData::hpModifier);
}

namespace {

// An id with no definition gives an empty name, so the skill's text can still be formed, only
// without the orb's name.
std::string OrbName(OrbType type, int orbID) {
    const IOrbData* orb = InterfaceStaticData::GetOrbData(type, orbID);
    return orb ? orb->localizedName() : "";
}

}  // namespace

std::string SPDefaultModifierData::localizedDescription() const {
    // The qualified call fetches the base text; a plain call would come back to this override and
    // never end. A modifier of -0.5 is passed as 0.5, which needs the floating-point abs from
    // cmath.
    return Format(SkillPointData::localizedDescription(), std::abs(modifier));
}

std::string SPSpellData::localizedName() const {
    return Format(SkillPointData::localizedName(), OrbName(OrbType::Spell, spell.orbID));
}

std::string SPSpellData::localizedDescription() const {
    // The name is the first argument for the pattern and the magnitude the second, so swapping
    // them would break the texts. The concrete kind answers amount(): a costModifier of -1 arrives
    // as -1.0 and is passed on as 1.0.
    return Format(SkillPointData::localizedDescription(), OrbName(OrbType::Spell, spell.orbID),
                  std::abs(amount()));
}

std::string SPUnitData::localizedName() const {
    return Format(SkillPointData::localizedName(), OrbName(OrbType::Unit, unit.orbID));
}

std::string SPUnitData::localizedDescription() const {
    // Unit amounts are whole numbers, so Format gets an int here where the spell skills pass a
    // float.
    return Format(SkillPointData::localizedDescription(), OrbName(OrbType::Unit, unit.orbID),
                  std::abs(amount()));
}

}  // namespace gorath
