// The end of the results: the experience counted onto the bar, the level, and what follows it: the
// level-up celebration, the paragon levels and the daily challenge.

#include <limits>
#include <string>
#include <utility>

#include "app/GameManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Widget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "gamedata/GameData.h"
#include "platform/social/SocialManager.h"
#include "screens/results/GameOverScreen.h"
#include "screens/results/LevelUpCelebration.h"
#include "screens/results/RewardedVideo.h"
#include "screens/results/XpBarScript.h"
#include "service/DownloadResult.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

constexpr float flashSeconds = 0.5f;
constexpr auto paragonTip = "ParagonLevelsUnlocked";

LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}
const GameData& Design() {
    return *Profile().GameData();
}

int BadgeNumber(int level) {
    return level == std::numeric_limits<int>::max() ? level : level + 1;
}

/// The badge's words: a paragon level reads as every level after the last normal one.
std::string BadgeText(int number) {
    if (number != std::numeric_limits<int>::max()) return std::to_string(number);
    const auto& levels = Design().Levels;
    return std::to_string(levels.empty() ? 1 : levels.back().level + 1) + "+";
}

}  // namespace

void GameOverScreen::CountXp(const Rewards& rewards) {
    levelsAfter.clear();
    for (const auto& [type, record] : Profile().Model->levels) levelsAfter[type] = record;
    const int level = Design().GetCurrentLevel(levelsAfter).level;

    std::vector<int> payouts{0, 0};
    const RewardBranch& battle = rewards[RewardsListType::Battle];
    for (const auto type : LocalPlayer::ExperienceTypes) {
        for (const auto& [kind, amount] : battle.XPRewardItems.at(type).bonusXps) {
            if (kind >= 0 && kind < static_cast<int>(payouts.size())) payouts[kind] += amount;
        }
    }
    const std::vector<Vector2> segments =
        Design().GenerateLevelUpProgressSequences(levelsAfter, payouts);

    CoroutineStopper = xpbar->SetXpbarAnimated(
        level, segments,
        [this](int, Action<> carryOn) {
            CoroutineStopper = {};
            Flash(
                flashSeconds,
                [this](Action<> release) {
                    UpdateLevel(levelsAfter);
                    release();
                },
                carryOn);
        },
        [this] {
            CoroutineStopper = {};
            NextFrame([this] { AfterCount(levelsAfter); });
        });
}

void GameOverScreen::AfterCount(const PlayerLevels& levels) {
    ActionQueue steps;
    const RewardItems& levelRewards = currentRewards[RewardsListType::LevelUp].RewardList;
    if (!levelRewards.empty()) {
        steps.AddAction([this, levels, levelRewards](Action<> done) {
            const auto badge = std::make_shared<LevelUpRewardItem>(
                BadgeNumber(Design().GetCurrentLevel(levels).level));
            badge->profilePicture = GameManager::SocialManager().GetProfilePicture();
            RewardItems items{badge};
            items.insert(items.end(), levelRewards.begin(), levelRewards.end());
            LevelUpCelebration::Show(gameObject(), items, done);
        });
    }
    if (Design().HasReachedMaxNormalLevels(levels) &&
        !Profile().Model->TipsSeen.contains(paragonTip)) {
        steps.AddAction([this, levels](Action<> done) {
            Profile().AddSeenTip(paragonTip);
            Flash(
                flashSeconds,
                [this, levels](Action<> release) {
                    UpdateLevel(levels);
                    release();
                },
                done);
        });
    }
    steps.AddAction([this](Action<> done) { OfferDailyChallenge(done); });
    steps.RunSequentially(
        [this] { AddClick(ClickHandler::Continue, [this] { ContinueClick(); }); });
}

// The reward models are made for the celebration: they show their number or amount only once they
// have burst open. Standing still beside the bar they would show neither the level nor what the
// next one brings, so the badge and the next level's rewards are drawn flat here, and the flash at
// a level change is a light over the badge instead of a tint of the models.
void GameOverScreen::UpdateLevel(const PlayerLevels& levels) {
    const GameData& design = Design();
    if (!design.HasReachedMaxNormalLevels(levels) ||
        Profile().Model->TipsSeen.contains(paragonTip)) {
        _levelUpModel->text = BadgeText(BadgeNumber(design.GetCurrentLevel(levels).level));
        PlaceRewards(_levelUpRewards, placedLevelRewards,
                     design.GetUpperBoundLevel(levels).rewards);
    } else {
        _levelUpModel->text =
            BadgeText(BadgeNumber(design.Levels.empty() ? 0 : design.Levels.back().level));
        PlaceRewards(_levelUpRewards, placedLevelRewards, {});
    }
}

void GameOverScreen::PlaceRewards(ListOfGameObjectList& holders,
                                  std::vector<Ref<GameObject>>& placed,
                                  const RewardItems& rewards) {
    for (const Ref<GameObject>& old : placed) {
        if (old) Destroy(old);
    }
    placed.clear();
    for (const auto& reward : rewards) {
        const Ref<GameObject> copy =
            Instantiate(_rewardModel.get(), _rewardModel->transform()->parent());
        copy->GetComponentInChildren<SpriteWidget>()->SetSpriteName(reward->SpriteName());
        copy->GetComponentInChildren<Label>()->text = reward->GetAmountAsString();
        placed.push_back(copy);
    }
    holders.Populate(placed);
}

void GameOverScreen::Flash(float duration, Action<Action<>> OnFadeIn, Action<> onFadeOut) {
    const Ref<GameOverScreen> self = this;
    const Action<> release = [self, duration, onFadeOut] {
        if (!self) return;
        ExtensionMethods::Delay(
            self, duration, [onFadeOut] { SafeInvoke(onFadeOut); },
            [self](float t) { self->_levelFlash->SetAlpha(1 - t); });
    };
    ExtensionMethods::Delay(
        this, duration,
        [OnFadeIn, release] {
            if (OnFadeIn) return OnFadeIn(release);
            release();
        },
        [this](float t) { _levelFlash->SetAlpha(t); });
}

void GameOverScreen::OfferDailyChallenge(Action<> done) {
    const DailyChallenge& challenge = Profile().Model->DailyChallenge;
    if (dailyOffered || !_showDaily ||
        challenge.state != DailyChallenge::DailyChallengeRewardState::Available) {
        return done();
    }
    dailyOffered = true;
    const Ref<GameOverScreen> self = this;
    UIController::instance()->otherPopupManager->CreateDailyChallengePopup(
        challenge,
        [self, done](Action<> close) {
            close();
            if (self) self->ClaimDailyChallenge(false, done);
        },
        [self, done](Action<> close) {
            close();
            if (!self) return;
            UIController::instance()->otherPopupManager->ActivateBlocker(true);
            const bool plays = RewardedVideo::PlayDoubleUp([self, done](bool rewarded) {
                UIController::instance()->otherPopupManager->ActivateBlocker(false);
                // Without the reward the challenge is still claimed, undoubled.
                if (self) self->ClaimDailyChallenge(rewarded, done);
            });
            if (!plays) self->ClaimDailyChallenge(false, done);
        });
}

void GameOverScreen::ClaimDailyChallenge(bool withVideo, Action<> done) {
    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    popups.ActivateBlocker(true);
    const Ref<GameOverScreen> self = this;
    Profile().ClaimDailyChallengeReward(
        withVideo, [self, withVideo, done](const DownloadResult& result,
                                           const std::shared_ptr<LocalPlayer>& player) {
            UIController::instance()->otherPopupManager->ActivateBlocker(false);
            if (!self) return;
            const Action<> retry = [self, withVideo, done] {
                if (self) self->ClaimDailyChallenge(withVideo, done);
            };
            result.Validate(
                {.success =
                     [self, player, done] {
                         if (player) self->currentRewards = player->Rewards;
                         UIController::instance()->slideInsManager->CreateDailyChallengeSlideIn(
                             self->currentRewards[RewardsListType::DailyChallengeRewards]);
                         done();
                     },
                 .retry = retry,
                 .fail = [self] { self->Abandon(); },
                 .oldVersion = [self] { self->Abandon(); }});
        });
}

}  // namespace gorath
