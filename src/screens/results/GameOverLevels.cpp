// The end of the results: the experience counted onto the bar, the level, and what follows it: the
// level-up celebration, the paragon levels and the daily challenge.

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "gamedata/GameData.h"
#include "platform/social/SocialManager.h"
#include "screens/results/GameOverScreen.h"
#include "screens/results/LevelUpCelebration.h"
#include "screens/results/RewardedVideo.h"
#include "screens/results/XpBarScript.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "screens/shop/rewards/StillRewardModels.h"
#include "screens/skills/SkillMysteryBoxItem.h"
#include "service/DownloadResult.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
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

/// Beside the bar the next level's rewards stand too small for a skill's name to be read under
/// its frame; the icons say enough here, and the profile's level track names them.
void StandStillUnnamed(const std::vector<Ref<MysteryBoxItem>>& models) {
    StandStill(models);
    for (const Ref<MysteryBoxItem>& model : models) {
        // The cast gives null for models that are not skills, and those keep their labels.
        const auto* skills = dynamic_cast<const SkillMysteryBoxItem*>(model.get());
        if (!skills) continue;
        for (const Ref<Label>& name : skills->labels) {
            if (name) name->SetEnabled(false);
        }
    }
}

// Shows a level one higher than its stored number, so 4 becomes 5. The largest int is returned as
// it is, because adding one would overflow.
int BadgeNumber(int level) {
    return level == std::numeric_limits<int>::max() ? level : level + 1;
}

}  // namespace

// Takes the levels from the profile into levelsAfter, turns the battle's experience into bar
// segments and starts the count. The bar's two callbacks carry on from there: one for each pause
// on the way, and one for the end, which leads to AfterCount.
void GameOverScreen::CountXp(const Rewards& rewards) {
    levelsAfter.clear();
    for (const auto& [type, record] : Profile().Model->levels) levelsAfter[type] = record;
    countedType = Design().HasReachedMaxNormalLevels(levelsAfter) ? ExperienceType::Paragon
                                                                  : ExperienceType::Normal;
    const int level = levelsAfter.at(countedType).level;

    // Two slots, for kinds 0 and 1; other kinds are left out. Amounts of the same kind are added
    // up across the experience types, so 100 from one and 20 from another make 120 in that slot.
    std::vector<int> payouts{0, 0};
    const RewardBranch& battle = rewards[RewardsListType::Battle];
    for (const auto type : LocalPlayer::ExperienceTypes) {
        for (const auto& [kind, amount] : battle.XPRewardItems.at(type).bonusXps) {
            if (kind >= 0 && kind < static_cast<int>(payouts.size())) payouts[kind] += amount;
        }
    }
    const std::vector<Vector2> segments =
        Design().GenerateLevelUpProgressSequences(levelsAfter, payouts);

    // The handle of the running count is kept in CoroutineStopper and emptied in both callbacks,
    // so it does not go on referring to a stage that has ended.
    CoroutineStopper = xpbar->SetXpbarAnimated(
        level, segments,
        [this](int, Action<> carryOn) {
            CoroutineStopper = {};
            // The badge and rewards are swapped at full white, where the change is hidden. The bar
            // gets carryOn as the flash's last step, so it moves on only after the white has
            // faded.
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

// Queues what follows the count in a fixed order: the level-up celebration if there are rewards,
// the paragon flash if it is due, then the daily challenge. Each step must call its done to let
// the next one start, and the Continue click is attached only after the last.
void GameOverScreen::AfterCount(const PlayerLevels& levels) {
    ActionQueue steps;
    const RewardItems& levelRewards = currentRewards[RewardsListType::LevelUp].RewardList;
    if (!levelRewards.empty()) {
        // Levels and rewards are copied into the step, so it shows what was there when it was
        // queued, whatever happens to the members later.
        steps.AddAction([this, levels, levelRewards](Action<> done) {
            const auto badge =
                std::make_shared<LevelUpRewardItem>(BadgeNumber(levels.at(countedType).level));
            badge->profilePicture = GameManager::SocialManager().GetProfilePicture();
            RewardItems items{badge};
            items.insert(items.end(), levelRewards.begin(), levelRewards.end());
            LevelUpCelebration::Show(gameObject(), items, done);
        });
    }
    if (Design().HasReachedMaxNormalLevels(levels) &&
        !Profile().Model->TipsSeen.contains(paragonTip)) {
        steps.AddAction([this, levels](Action<> done) {
            // Marked before the flash, because UpdateLevel consults TipsSeen to choose between the
            // closing state of the normal levels and the next level's rewards.
            GameManager::TutorialManager().MarkTutorialElementAsSeen(paragonTip);
            Flash(
                flashSeconds,
                [this, levels](Action<> release) {
                    UpdateLevel(levels);
                    release();
                },
                done);
        });
    }
    // Queued without a condition: OfferDailyChallenge calls done itself when there is nothing to
    // offer.
    steps.AddAction([this](Action<> done) { OfferDailyChallenge(done); });
    steps.RunSequentially(
        [this] { AddClick(ClickHandler::Continue, [this] { ContinueClick(); }); });
}

// Both lists load their models at once, so nothing waits for the two to be placed before it is
// drawn.
//
// The next rewards stand at the middle of their slots. The slots of our layout are in model units,
// not pixels, so shifting gold and tokens and the upgrades to one side by a fixed distance would
// throw them far out of the frame.
void GameOverScreen::UpdateLevel(const PlayerLevels& levels) {
    const GameData& design = Design();
    // The usual case shows the current level's badge and the next rewards. Between reaching the
    // last normal level and seeing the paragon tip, the other branch shows that last level with no
    // rewards: a last level stored as 29 gives badge 30, and an empty level table gives 1.
    if (!design.HasReachedMaxNormalLevels(levels) ||
        Profile().Model->TipsSeen.contains(paragonTip)) {
        _levelUpModel.PopulateRewards(RewardItems{std::make_shared<LevelUpRewardItem>(
                                          BadgeNumber(design.GetCurrentLevel(levels).level))},
                                      StandStill);
        _levelUpRewards.PopulateRewards(design.GetUpperBoundLevel(levels).rewards,
                                        StandStillUnnamed);
    } else {
        _levelUpModel.PopulateRewards(RewardItems{std::make_shared<LevelUpRewardItem>(BadgeNumber(
                                          design.Levels.empty() ? 0 : design.Levels.back().level))},
                                      StandStill);
        _levelUpRewards.PopulateRewards({}, StandStill);
    }
}

// Fades to white, hands control to OnFadeIn, and fades back once release is called. The duration
// is that of each half, so 0.5 makes at least one second in all. The screen stays white until
// OnFadeIn calls release; without an OnFadeIn the fade back starts at once.
void GameOverScreen::Flash(float duration, Action<Action<>> OnFadeIn, Action<> onFadeOut) {
    static const ShaderProperty flashColor("_FlashColor");
    const Ref<GameOverScreen> self = this;
    const auto tint = [self](float white) {
        if (self && self->rewardMeshrenderer)
            self->rewardMeshrenderer->SetColor(
                flashColor, Color::Lerp(Color::black, Color::white, white), true);
    };
    const Action<> release = [self, duration, onFadeOut, tint] {
        // Once the screen is gone there is no fade back, and onFadeOut is not called either.
        if (!self) return;
        ExtensionMethods::Delay(
            self, duration,
            [onFadeOut, tint] {
                // Sets the exact end value, whatever the last step of the fade was.
                tint(0);
                SafeInvoke(onFadeOut);
            },
            [tint](float t) { tint(1 - t); });
    };
    ExtensionMethods::Delay(
        this, duration,
        [OnFadeIn, release, tint] {
            tint(1);
            if (OnFadeIn) return OnFadeIn(release);
            release();
        },
        tint);
}

void GameOverScreen::OfferDailyChallenge(Action<> done) {
    const DailyChallenge& challenge = Profile().Model->DailyChallenge;
    // The queue goes on at once if the challenge was already offered, the daily part is switched
    // off, or the reward is not available.
    if (dailyOffered || !_showDaily ||
        challenge.state != DailyChallenge::DailyChallengeRewardState::Available) {
        return done();
    }
    // Set before the popup appears, so another pass through here does not offer it a second time.
    dailyOffered = true;
    const Ref<GameOverScreen> self = this;
    // The first answer claims the plain reward; the second tries a video first and passes on
    // whether it was rewarded. Both close the popup before checking that the screen still exists,
    // so the popup never stays behind.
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
            // If no video starts, the plain reward is claimed straight away, so the queue is not
            // left waiting for one.
            if (!plays) self->ClaimDailyChallenge(false, done);
        });
}

// Asks the service for the reward behind a blocker, and handles the answer by its validation. Only
// success calls done and lets the queue reach the Continue click; a failure or an outdated version
// abandons the screen instead.
void GameOverScreen::ClaimDailyChallenge(bool withVideo, Action<> done) {
    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    popups.ActivateBlocker(true);
    const Ref<GameOverScreen> self = this;
    Profile().ClaimDailyChallengeReward(
        withVideo, [self, withVideo, done](const DownloadResult& result,
                                           const std::shared_ptr<LocalPlayer>& player) {
            // Lifted before the check on the screen, so the blocker does not outlast a screen that
            // closed during the request.
            UIController::instance()->otherPopupManager->ActivateBlocker(false);
            if (!self) return;
            // Repeats the request with the same withVideo and done, so a later success still
            // continues the original queue.
            const Action<> retry = [self, withVideo, done] {
                if (self) self->ClaimDailyChallenge(withVideo, done);
            };
            result.Validate(
                {.success =
                     [self, player, done] {
                         // The new rewards must be in place before the slide-in reads its branch
                         // from them. If the answer brings no player, the rewards already held are
                         // used.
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
