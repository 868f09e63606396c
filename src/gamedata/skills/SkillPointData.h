#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/IconTypes.h"

#include <string>

namespace gorath {

/// One skill of the skill tree. The kinds in SkillKinds.h say what it changes.
struct SkillPointData : ILocalizedDataObject {
    static void Describe(Fields<SkillPointData>& fields);

    /// Throws `std::logic_error`: a skill's default keys name its row and its place in the row,
    /// which only the row knows (`SkillPointGroupData::Index`).
    void InitStrings() override;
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
