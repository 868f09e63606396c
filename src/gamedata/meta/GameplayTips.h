#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/IconTypes.h"

#include <string>

namespace gorath {

/// A line of advice for the loading and results screens, with its icon.
struct GameplayTips : ILocalizedDataObject {
    static void Describe(Fields<GameplayTips>& fields);

    void InitStrings() override;
    std::string LocalizedTip() const;

    int index = 0;
    std::string localizedTipId;
    int gorathId = 0;
    int iconIndex = 0;
    IconTypes iconType = IconTypes::Spells;
};

}  // namespace gorath
