#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/skills/SkillKinds.h"
#include "gamedata/skills/SkillPointData.h"

#include <memory>
#include <vector>

namespace gorath {

/// One row of the skill tree, from which the player picks one skill.
struct SkillPointGroupData {
    static void Describe(Fields<SkillPointGroupData>& fields);

    /// Gives the skills the default text keys of row `index`.
    void Index(int value);

    /// The player level that opens the row.
    int level = 0;
    std::vector<std::shared_ptr<SkillPointData>> skillPoints{
        std::make_shared<SPDefaultModifierData>(), std::make_shared<SPDefaultModifierData>()};
};

}  // namespace gorath
