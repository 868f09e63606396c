#include "screens/popups/OverviewLevelUpContainer.h"

#include <limits>
#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"

namespace gorath {

void OverviewLevelUpContainer::Describe(Fields<OverviewLevelUpContainer>& fields) {
    fields.Base<Component>();
    fields.Add("_levelUpRewards", &OverviewLevelUpContainer::_levelUpRewards);
    fields.Add("_lblNextLevelReward", &OverviewLevelUpContainer::_lblNextLevelReward);
    fields.Add("_lblRewardAmountAndName", &OverviewLevelUpContainer::_lblRewardAmountAndName);
    fields.Add("_xpbar", &OverviewLevelUpContainer::_xpbar);
    fields.Add("_lblLevel", &OverviewLevelUpContainer::_lblLevel);
}
GORATH_REGISTER(OverviewLevelUpContainer);

void OverviewLevelUpContainer::Init() {
    _lblNextLevelReward->text = Strings::Get("PROFILE_POPUP_NEXT_LEVEL");
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    profile.OnLevelChanged.Connect(this,
                                   [this](const PlayerLevels& levels) { UpdateLevel(levels); });
    profile.OnGorathSelectionChanged.Connect(this, [this](const auto&) { UpdateLevel(); });
}

void OverviewLevelUpContainer::UpdateLevel() {
    UpdateLevel(GameManager::PlayerProfile().Model->levels);
}

void OverviewLevelUpContainer::UpdateLevel(const PlayerLevels& levels) {
    if (!GameManager::PlayerProfile().Model->TutorialCompleted) return;
    const GameData& design = *GameData::current();
    _xpbar->SetValue(design.GetCurrentlevelProgress(levels));

    const LevelUpData next = design.GetUpperBoundLevel(levels);
    _levelUpRewards.Populate(next.rewards);
    // Past the last level the record's number is already the largest there is.
    const int shown = next.level == std::numeric_limits<int>::max() ? next.level : next.level + 1;
    _lblLevel->text = std::to_string(shown);

    std::string names;
    for (const auto& reward : next.rewards) {
        // Joined with a comma and a space, as every list of rewards on screen reads.
        if (!names.empty()) names += ", ";
        names += Format(reward->RewardTitle(), reward->GetAmountAsString());
    }
    _lblRewardAmountAndName->text = names;
}

}  // namespace gorath
