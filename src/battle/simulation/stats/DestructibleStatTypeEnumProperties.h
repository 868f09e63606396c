/*
 * Describes one stat for display: its type, the keys of its texts and its icon, with getters that
 * turn the keys into text.
 */
#pragma once

#include <string>

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/IconTypes.h"

namespace gorath {

/// How the menus show a stat.
struct DestructibleStatTypeEnumProperties : ILocalizedDataObject {
    static void Describe(Fields<DestructibleStatTypeEnumProperties>& fields);

    void InitStrings() override;
    std::string localizedName() const;
    std::string localizedDescription() const;
    std::string localizedGain() const;

    DestructibleStatType type = DestructibleStatType::None;
    // These three hold string table keys, not text to show; the getters above translate them.
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
    std::string LocalizedGainId;
    int gorathId = 0;
    int iconIndex = 0;
    IconTypes iconType = IconTypes::Spells;
};

}  // namespace gorath
