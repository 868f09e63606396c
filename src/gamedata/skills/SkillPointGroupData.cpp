/*
 * Describes a skill row and hands its number to the skills, whose places count from 0 in list
 * order.
 */
#include "gamedata/skills/SkillPointGroupData.h"

namespace gorath {

void SkillPointGroupData::Describe(Fields<SkillPointGroupData>& fields) {
    fields.Add("level", &SkillPointGroupData::level);
    fields.Add("skillPoints", &SkillPointGroupData::skillPoints);
}

void SkillPointGroupData::Index(int value) {
    int skillIndex = 0;
    for (const auto& skill : skillPoints) skill->InitStrings(value, skillIndex++);
}

}  // namespace gorath
