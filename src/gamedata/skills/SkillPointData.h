#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/IconTypes.h"

#include <string>

namespace gorath {

/// One skill of the skill tree. The kinds in SkillKinds.h say what it changes.
struct SkillPointData {
    static void Describe(Fields<SkillPointData>& fields);

    virtual ~SkillPointData() = default;

    /// Builds the keys that are still empty from the skill's row and its place in the row.
    void InitStrings(int index, int skillIndex);
    virtual std::string localizedName() const;
    virtual std::string localizedDescription() const;

    IconTypes iconType = IconTypes::Spells;
    int spriteIndex = -1;
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
};

}  // namespace gorath
