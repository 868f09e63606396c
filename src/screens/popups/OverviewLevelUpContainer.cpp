/*
 * Fills the profile popup's view of the next level: progress bar, reward models, level badge and
 * reward names. Init hooks the profile's level and selection events, and the three UpdateLevel
 * overloads all end in the one that takes PlayerLevels. That one reads the current game data
 * afresh on each call, so the view keeps no levels of its own.
 */
#include "screens/popups/OverviewLevelUpContainer.h"

#include <limits>
#include <memory>
#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/results/XpBarScript.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "screens/shop/rewards/StillRewardModels.h"
#include "service/rewards/RewardItemKinds.h"
#include "service/rewards/RewardNames.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

void OverviewLevelUpContainer::Describe(Fields<OverviewLevelUpContainer>& fields) {
    using C = OverviewLevelUpContainer;
    fields.Base<Component>();
    fields.Add("_levelUpRewards", &C::_levelUpRewards);
    fields.Add("_levelupMeshRenderer", &C::_levelupMeshRenderer);
    fields.Add("_rewardModelHolder", &C::_rewardModelHolder);
    fields.Add("_lblNextLevelReward", &C::_lblNextLevelReward);
    fields.Add("_lblRewardAmountAndName", &C::_lblRewardAmountAndName);
    fields.Add("_xpbar", &C::_xpbar);
    fields.Add("_levelMeshRenderer", &C::_levelMeshRenderer);
    fields.Add("_levelUpModel", &C::_levelUpModel);
}
GORATH_REGISTER(OverviewLevelUpContainer);

void OverviewLevelUpContainer::Init() {
    _lblNextLevelReward->text = Strings::Get("PROFILE_POPUP_NEXT_LEVEL");
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    profile.OnLevelChanged.Connect(this,
                                   [this](const PlayerLevels& levels) { UpdateLevel(levels); });
    profile.OnGorathSelectionChanged.Connect(
        this, [this](const std::shared_ptr<GorathSelection>& selection) {
            // The selection serves only as a signal: its content is not read, and the overload
            // goes to the profile's levels. A null one is skipped because it would be dereferenced
            // here.
            if (selection) UpdateLevel(*selection);
        });
    UIScreen::CreateModule<Splash>(gameObject(), "LoadingBackground");
}

void OverviewLevelUpContainer::UpdateLevel(const GorathSelection& /*selection*/) {
    UpdateLevel();
}

void OverviewLevelUpContainer::UpdateLevel() {
    UpdateLevel(GameManager::PlayerProfile().Model->levels);
}

void OverviewLevelUpContainer::UpdateLevel(const PlayerLevels& levels) {
    // Before the tutorial is completed the view keeps whatever it showed, as nothing below this
    // line runs.
    if (!GameManager::PlayerProfile().Model->TutorialCompleted) return;
    const GameData& design = *GameData::current();
    _xpbar->SetXpbar(design.GetCurrentlevelProgress(levels));

    // One record feeds the models, the badge and the names, so they agree. A record with level 7
    // shows 8 on the badge; at the largest int, adding one would overflow, which is undefined for
    // a signed type.
    const LevelUpData next = design.GetUpperBoundLevel(levels);
    _levelUpRewards.PopulateRewards(next.rewards, StandStill);
    // Past the last level the record's number is already the largest there is.
    const int shown = next.level == std::numeric_limits<int>::max() ? next.level : next.level + 1;
    // The badge rests out of sight like every reward model until it is posed, so it stands still
    // as the rewards do.
    _levelUpModel.PopulateRewards(RewardItems{std::make_shared<LevelUpRewardItem>(shown)},
                                  StandStill);

    _lblRewardAmountAndName->text = JoinRewardNames(next.rewards);
}

}  // namespace gorath
