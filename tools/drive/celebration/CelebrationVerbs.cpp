// Celebrates a mixed list of rewards over the main menu, for pictures of every page.

#include <memory>
#include <vector>

#include "app/GameManager.h"

#include "drive/script/Script.h"
#include "gamedata/GameData.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/Gorath.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/meta/MetaGameData.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/root/GlobalModuleManager.h"

namespace gorath::drive {
namespace {

/// One reward of each kind that has a page of its own, as the profile would hold them.
std::vector<std::shared_ptr<RewardItem>> EveryKind() {
    const LocalPlayerManager& profile = GameManager::PlayerProfile();
    const GameData& design = *profile.GameData();
    const Gorath& hero = *profile.Model->SelectedGorath->Gorath;
    auto upgrade = std::make_shared<UpgradeRewardItem>(UpgradeablesConstants::HitPoints, 1);
    upgrade->gorathData = hero.gorathData;
    auto tokens = std::make_shared<AncientTokenRewardItem>(2);
    tokens->ancientUnit = design.AncientsUnits.front();
    tokens->OldTokens = 3;
    tokens->MaxTokens = 5;
    auto unlock = std::make_shared<AncientUnlockRewardItem>(1);
    unlock->ancientUnit = design.AncientsUnits.front();
    auto island = std::make_shared<IslandUnlockRewardItem>(1);
    island->GorathData = hero.gorathData;
    island->SkinData = hero.skins.back();
    // With the first row's skills, as the first level that opens one hands them out.
    auto skills = std::make_shared<SkillRewardItem>(1);
    if (!design.Skills.empty()) skills->items = design.Skills.front()->skillPoints;
    auto gift = std::make_shared<TutorialRewardItem>(1);
    gift->item = hero.units.front();
    return {upgrade,
            tokens,
            unlock,
            island,
            skills,
            gift,
            std::make_shared<ConsumableRewardItem>(ConsumableConstants::ManaCharge, 2),
            std::make_shared<ConsumableRewardItem>(ConsumableConstants::PowerCharge, 2),
            std::make_shared<XPRewardItem>(ExperienceType::Normal, 40)};
}

/// A level reached (7, or the number given), gold, a box and tokens, or with "every" one reward of
/// each other kind; the pages wait for taps on "Blocker".
void Celebrate(Script& script, const Script::Words& words) {
    const Ref<UIController> root = UIController::instance();
    auto* menu =
        root ? dynamic_cast<FrontScreen*>(root->screenManager->currentScreen.get()) : nullptr;
    if (!menu) throw std::runtime_error("the main menu is not showing");
    auto box = std::make_shared<AncientBoxRewardItem>(1);
    const auto& boxes = InterfaceStaticData::metaGameSettings()->AncientBoxProperties;
    if (boxes.size() > 1) box->property = boxes[1];
    const Ref<MysteryBoxCelebration> celebration =
        root->globalModuleManager->CreateGlobalModule<MysteryBoxCelebration>(
            menu->fancyBackgroundHolder.get());
    const bool every = !words.empty() && words[0] == "every";
    const int level = words.empty() || every ? 7 : std::stoi(words[0]);
    celebration->Show(
        [celebration] { celebration->Hide(); },
        every ? EveryKind()
              : std::vector<std::shared_ptr<RewardItem>>{std::make_shared<LevelUpRewardItem>(level),
                                                         std::make_shared<CurrencyRewardItem>(
                                                             GameCurrencyConstants::Gold, 250),
                                                         box,
                                                         std::make_shared<CurrencyRewardItem>(
                                                             GameCurrencyConstants::Token, 3)},
        true);
    script.StepFrame();
}

const bool isRegistered = Script::Register({
    {"celebrate [every|LEVEL]", Celebrate},
});

}  // namespace
}  // namespace gorath::drive
