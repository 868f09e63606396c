/*
 * Gives a skill its reflected field list and its texts. The keys come from the skill's position in
 * the tree, and the two getters pass whatever keys the record holds to `Strings`.
 */
#include "gamedata/skills/SkillPointData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>
#include <stdexcept>

namespace gorath {

void SkillPointData::Describe(Fields<SkillPointData>& fields) {
    fields.Add("iconType", &SkillPointData::iconType);
    fields.Add("spriteIndex", &SkillPointData::spriteIndex);
    fields.Add("LocalizedNameId", &SkillPointData::LocalizedNameId).Names("text");
    fields.Add("LocalizedDescriptionId", &SkillPointData::LocalizedDescriptionId).Names("text");
}

void SkillPointData::InitStrings() {
    throw std::logic_error("A skill builds its text keys from its row and its place in the row");
}

// Row 2, place 0 gives `SKILL_2_INDEX_0_NAME`. A key that is already filled stays, so a second
// call with another position changes nothing.
void SkillPointData::InitStrings(int index, int skillIndex) {
    const std::string stem = fmt::format("SKILL_{}_INDEX_{}", index, skillIndex);
    if (LocalizedNameId.empty()) LocalizedNameId = stem + "_NAME";
    if (LocalizedDescriptionId.empty()) LocalizedDescriptionId = stem + "_DESCRIPTION";
}

std::string SkillPointData::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string SkillPointData::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

}  // namespace gorath
