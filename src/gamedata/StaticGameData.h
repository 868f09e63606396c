#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/meta/MetaGameData.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"
#include "service/rewards/RewardItem.h"
#include "tutorial/records/TutorialMatchData.h"

#include <memory>
#include <vector>

namespace gorath {

/// The root of the design data: all static content of the game, read from one document.
struct StaticGameData {
    static void Describe(Fields<StaticGameData>& fields);

    /// Throws `std::runtime_error` when a list of records has a null among them, as a downloaded
    /// document can. Whoever has called this may follow every such pointer unchecked.
    void RequireNoGaps() const;

    /// Every list of rewards that the meta-game hands out.
    std::vector<const RewardItems*> RewardLists() const;

    CoreGameSettingsData settings;
    std::vector<std::shared_ptr<GorathData>> goraths;
    std::vector<std::shared_ptr<UnitData>> units;
    std::vector<std::shared_ptr<SpellData>> spells;
    std::vector<std::shared_ptr<SkillPointGroupData>> skillPointGroups;
    /// In the order of play.
    std::vector<std::shared_ptr<TutorialMatchData>> tutorialMatches;
    MetaGameData metaGameSettings;
};

}  // namespace gorath
