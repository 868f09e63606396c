#include "ui/framework/assets/UIMappings.h"

#include <typeinfo>

#include "foundation/sound/GorathAudioManager.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath {

namespace UIMappings {
namespace {

using Sound = AudioClipData MainMenuAudio::*;

struct Presentation {
    const std::type_info& kind;
    std::string_view model;
    Sound moveTo = &MainMenuAudio::RewardPayout;
    Sound open = nullptr;
};

const Presentation presentations[] = {
    {typeid(XPRewardItem), "pouch01"},
    {typeid(BattlePointRewardItem), "pouch01"},
    {typeid(LevelUpRewardItem), "levelupReward", &MainMenuAudio::Level_Up},
    {typeid(TutorialRewardItem), "tutroialFrame"},
    {typeid(SkillRewardItem), "SkillFrame"},
    {typeid(TournamentRewardItem), "tournamentReward", nullptr},
    {typeid(CurrencyRewardItem), "CurrencyMysteryReward"},
    {typeid(UpgradeRewardItem), "UpgradeMysteryReward"},
    {typeid(ConsumableRewardItem), "ConsumableMysteryReward"},
    {typeid(AncientBoxRewardItem), "AncientBoxMysteryReward", &MainMenuAudio::AncientBoxMoveIn,
     &MainMenuAudio::AncientBoxOpen},
    {typeid(AncientTokenRewardItem), "AncientTokenMysteryBoxItem"},
    {typeid(AncientUnlockRewardItem), "AncientUnlockReward", &MainMenuAudio::RewardPayout,
     &MainMenuAudio::Open_Mystery_Box},
    {typeid(IslandUnlockRewardItem), "IslandUnlockMysteryBoxReward"},
};

const Presentation* PresentationOf(const RewardItem& item) {
    for (const Presentation& presentation : presentations) {
        if (presentation.kind == typeid(item)) return &presentation;
    }
    return nullptr;
}

const AudioClipData* Find(Sound sound) {
    return sound ? &(GorathAudioManager::GetMainMenuAudio().*sound) : nullptr;
}

}  // namespace

MysteryBoxItem::Wrapper GetRewardItemWrapper(const std::shared_ptr<RewardItem>& rewardItem) {
    const Presentation* presentation = rewardItem ? PresentationOf(*rewardItem) : nullptr;
    if (!presentation) return {};
    return {.rewardItem = rewardItem,
            .moveToSounds = Find(presentation->moveTo),
            .openSounds = Find(presentation->open)};
}

std::string_view RewardModelPath(const RewardItem& rewardItem) {
    const Presentation* presentation = PresentationOf(rewardItem);
    return presentation ? presentation->model : std::string_view();
}

}  // namespace UIMappings

}  // namespace gorath
