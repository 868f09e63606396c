/*
 * Turns a player's skill choices into a list of active skills and answers questions about them by
 * adding up that list. `Init` must come first, as it sets the player whose settings
 * `GetActiveSkillPoints` reads. After that the getters differ only in the kind of skill, the field
 * and the subject that they hand to `Sum`.
 */
#include "battle/simulation/players/SkillPointManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/skills/SkillPointGroupData.h"

namespace gorath {
namespace {

// The `SubjectOf` overloads tell `Sum` what a skill is about: a modifier type here, an orb id for
// units and spells.
SPModifierType SubjectOf(const SPDefaultModifierData& skill) {
    return skill.type;
}

int SubjectOf(const SPUnitData& skill) {
    return skill.unit.orbID;
}

int SubjectOf(const SPSpellData& skill) {
    return skill.spell.orbID;
}

/// Adds up one field of the skills of one kind that are about `subject`.
template <class Skill, class Value, class Subject>
Value Sum(const std::vector<const SkillPointData*>& skills, Value Skill::* field, Subject subject) {
    // Skills of another kind fail the cast and are passed over. Two matching skills of 1 and 2
    // give 3, and no match gives 0, so callers can add the result unconditionally.
    Value total = 0;
    for (const SkillPointData* entry : skills) {
        const auto* skill = dynamic_cast<const Skill*>(entry);
        if (skill && SubjectOf(*skill) == subject) total += skill->*field;
    }
    return total;
}

}  // namespace

GORATH_REGISTER(SkillPointManager);

void SkillPointManager::Init(PlayerController& owner) {
    player = &owner;
    GetActiveSkillPoints();
}

void SkillPointManager::GetActiveSkillPoints() {
    const std::vector<int>& choices = player->settings.skillPoints;
    const auto& rows = InterfaceStaticData::skillPointGroups();
    activeSkillPoints.clear();
    // Choices and rows are paired by position, and a surplus on either side is ignored. The
    // choices 1, -1, 0 take the second skill of the first row, none of the second row and the
    // first skill of the third.
    for (std::size_t row = 0; row < std::min(choices.size(), rows.size()); ++row) {
        const auto& alternatives = rows[row]->skillPoints;
        const int choice = choices[row];
        if ((choice == 0 || choice == 1) && choice < std::ssize(alternatives)) {
            // The list only borrows the skills; the static data owns them and must outlive it.
            activeSkillPoints.push_back(alternatives[choice].get());
        }
    }
}

float SkillPointManager::GetDefaultModifier(SPModifierType modifierType) const {
    // Asking before `Init` is logged as an error and answered with 0, which leaves the caller's
    // base value unchanged.
    if (!player) {
        Log::Error("Cannot find skill: " + EnumName(modifierType));
        return 0;
    }
    return Sum(activeSkillPoints, &SPDefaultModifierData::modifier, modifierType);
}

int SkillPointManager::GetUnitHPModifier(int unitID) const {
    return Sum(activeSkillPoints, &SPUnitHPData::hpModifier, unitID);
}

// Gives the adjustment to an orb's cost, not the cost itself. Units and spells are summed from
// separate kinds of skill, so an id used by both does not mix them.
int SkillPointManager::GetOrbCost(OrbType orbType, int orbID) const {
    switch (orbType) {
        case OrbType::Unit: return Sum(activeSkillPoints, &SPUnitCostData::costModifier, orbID);
        case OrbType::Spell: return Sum(activeSkillPoints, &SPSpellCostData::costModifier, orbID);
        case OrbType::None: return 0;
    }
    return 0;  // a number that names no kind, as received
}

float SkillPointManager::GetSpellStatChangeAmount(int spellID) const {
    return Sum(activeSkillPoints, &SPSpellStatAmountData::amountModifier, spellID);
}

float SkillPointManager::GetSpellStatChangeDuration(int spellID) const {
    return Sum(activeSkillPoints, &SPSpellStatDurationData::durationModifier, spellID);
}

int SkillPointManager::GetSpellTargetCount(int spellID) const {
    return Sum(activeSkillPoints, &SPSpellTargetCountData::targetAmountModifier, spellID);
}

}  // namespace gorath
