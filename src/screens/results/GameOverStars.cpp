// The battle-point stages of the results: the stars, the defeat tip, the lines of text, the
// multiplier and the flights into the standings.

#include <algorithm>
#include <memory>
#include <utility>

#include "app/GameManager.h"
#include "base/text/Format.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/results/GameOverScreen.h"
#include "screens/results/GameOverScreenStars.h"
#include "screens/results/TournamentContainerSmall.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

namespace {

// The wait between the tip being fully shown and taps being accepted, so that it can't be
// dismissed by a tap made too early.
constexpr float tipHoldSeconds = 1;
constexpr float starsDelaySeconds = 0.3f;
// Added to the bounce clip's length to give the time from one star's start to the next one's.
constexpr float overlapSeconds = 0.2f;
constexpr float textDelaySeconds = 0.2f;
constexpr float textHoldSeconds = 0.8f;

int Amount(const RewardBranch& rewards) {
    return rewards.BattlePointRewardItem.Amount;
}

/// The battle points' multiplier from a booster: 0 without points.
int Multiplier(const RewardBranch& rewards) {
    const int amount = Amount(rewards);
    if (amount == 0) return 0;
    // Integer division rounds down: 3 points with a bonus of 3 give (3 + 3) / 3 = 2, while 2
    // points with a bonus of 1 give 3 / 2 = 1, which the later stages treat as no multiplier.
    return (rewards.BattlePointRewardItem.Bonus + amount) / amount;
}

/// The clip that brings a star in: the default one of its player.
const AnimationClip* AppearClip(GameOverScreenStars& star) {
    // Null when the star has no player or its player has no default clip.
    const ClipState* state =
        star.gameOverAnimation ? star.gameOverAnimation->defaultState() : nullptr;
    return state ? state->clip.get() : nullptr;
}

}  // namespace

// Fixes the layout that the later stages index: star number `index` is activeBpIcons.at(index),
// not bpIcons.at(index). With 2 points, index 1 is therefore the icon at bpIcons.at(2).
void GameOverScreen::GenerateStarsBasedOnRewards(const RewardBranch& rewards) {
    const int amount = Amount(rewards);
    // Zero points still get one holder, though its star is not brought in, because the later
    // stages count their stars from the amount.
    if (amount == 0 || amount == 1) {
        activeBpIcons = {bpIcons.at(1)};
    } else if (amount == 2) {
        activeBpIcons = {bpIcons.at(0), bpIcons.at(2)};
    } else {
        activeBpIcons = bpIcons;
    }
    starHolders.Populate(activeBpIcons);
}

void GameOverScreen::GenerateDefeatTip() {
    const GameData& design = *GameManager::PlayerProfile().GameData();
    // Runs on the tap that ends the tip. The click is removed first, so a second tap can't start
    // the fade-out again; after the fade the holder is switched off and the stars begin.
    const auto afterTap = [this] {
        RemoveClick(ClickHandler::DefeatTip);
        CoroutineStopper = ExtensionMethods::Delay(this, coinTweenAlpha.get(), false, [this] {
            _tipHolder->SetActive(false);
            ClearThenNextFrame(
                [this] { TriggerBPStarsAnimation(currentRewards[RewardsListType::Battle]); });
        });
    };
    // Fades the tip in, holds it, and only then starts listening for the tap. It is a lambda
    // because the three ways out below, with or without an icon, all end in it.
    const auto showTip = [this, afterTap] {
        _tipHolder->SetActive(true);
        // Puts the scale at its start before the tween plays, so that the holder doesn't appear at
        // the size it was left with.
        coinTweenScale->Sample(0);
        CoroutineStopper = PlayTween(coinTweenScale, true, coinTweenAlpha, [this, afterTap] {
            CoroutineStopper = ExtensionMethods::Delay(this, tipHoldSeconds, [this, afterTap] {
                ClearThenNextFrame(
                    [this, afterTap] { AddClick(ClickHandler::DefeatTip, afterTap); });
            });
        });
    };
    // Without tips the stage has nothing to show.
    if (design.GameTips.empty()) {
        return TriggerBPStarsAnimation(currentRewards[RewardsListType::Battle]);
    }
    // The tip is copied, so the lookups below don't depend on the list it came from.
    const GameplayTips tip =
        design.GameTips.at(Random::Range(0, static_cast<int>(design.GameTips.size())));
    _tipContent->text = tip.LocalizedTip();
    const auto hero = std::ranges::find_if(design.Goraths, [&tip](const auto& gorath) {
        return gorath->gorathData->ID == tip.gorathId;
    });
    // A tip whose gorathId matches no entry is shown with its text alone; clearing the sprite
    // keeps an earlier icon from staying beside it.
    if (hero == design.Goraths.end()) {
        _tipIcon->sprite = nullptr;
        return showTip();
    }
    VAssetManager::IconFilter filter{.gorathData = (*hero)->gorathData, .iconType = tip.iconType};
    const Ref<GameOverScreen> self = this;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetFilteredIcon(
            filter, [self, showTip, index = tip.iconIndex](UIAbstractOrbIconController* icons) {
                // The icon may arrive after the screen is gone. This test has to come before
                // showTip, which holds a plain `this`.
                if (!self) return;
                // A missing icon controller only empties the picture; the tip still shows, as the
                // stars wait for its tap.
                self->_tipIcon->sprite = icons ? icons->GetSprite(index) : nullptr;
                showTip();
            });
    });
}

// After a short delay, brings the stars in one after another while the winning streak's text plays
// beside them, then goes on to the multiplier once both are over.
void GameOverScreen::TriggerBPStarsAnimation(const RewardBranch& rewards) {
    const int amount = Amount(rewards);
    ExtensionMethods::Delay(this, starsDelaySeconds, [this, amount] {
        // The sign is tested before the conversion to an unsigned type, where a negative amount
        // would become a huge count. An amount of 5 with three active icons gives 3 steps.
        const std::size_t count =
            amount <= 0 ? 0 : std::min<std::size_t>(amount, activeBpIcons.size());
        ActionQueue stars;
        for (std::size_t index = 0; index < count; ++index) {
            stars.AddAction(
                [this, index, amount](Action<> done) { StarStep(index, amount, done); });
        }
        ActionQueue both;
        // The streak's text is queued from 2 points up; below that the stars run alone.
        if (amount >= 2) {
            both.AddAction([this](Action<> done) {
                const LocalPlayer& player = *GameManager::PlayerProfile().Model;
                // The text keeps its stop function in the second slot because the stars overwrite
                // CoroutineStopper at the same time.
                CoroutineStopper2 = DisplayWinstreakString(
                    Format(Strings::Get("GAME_OVER_WINSTREAK"), player.CurrentWinStreak),
                    [this, done] {
                        CoroutineStopper2 = {};
                        NextFrame(done);
                    });
            });
        }
        // The lambda is mutable because running the queue changes the copy it captured.
        both.AddAction([this, stars](Action<> done) mutable {
            stars.RunSequentially([this, done] { ClearThenNextFrame(done); });
        });
        // Reads the battle rewards from the screen again, since the delayed steps captured the
        // amount and not the `rewards` reference.
        both.RunParallel(
            [this] { TriggerMultiplierIfAny(currentRewards[RewardsListType::Battle]); });
    });
}

// Shows one star and calls `done` when the next may start. The last star calls it after its clip
// and bounce have both ended; an earlier one calls it from a timer, so that neighbours overlap.
void GameOverScreen::StarStep(std::size_t index, int amount, Action<> done) {
    const Ref<GameOverScreenStars> star = activeBpIcons.at(index);
    star->sprite->SetEnabled(true);
    // With 2 points and two icons, index 0 is not last (0 < 1 and 1 < 2) and index 1 is. The
    // second test ends the row when there are more points than icons.
    const bool last = static_cast<int>(index) >= amount - 1 || index + 1 >= activeBpIcons.size();
    if (last) {
        CoroutineStopper = ExtensionMethods::Delay(
            this, star->gameOverAnimation.get(), AppearClip(*star), [this, star, done] {
                star->audioData.Play();
                CoroutineStopper =
                    ExtensionMethods::Delay(this, _animation.get(), _gameOverBounce.get(), done);
            });
        return;
    }
    // This star goes on with its sound and bounce while the next one starts. Only the combined
    // stop function owns the chain's own, so that a screen destroyed midway leaves no cycle.
    const auto chain = std::make_shared<StopFunction>();
    // The callbacks hold the chain weakly because they are stored inside it. The sound and the
    // bounce run whether or not the lock succeeds; it decides only whether the bounce's stop
    // function is kept.
    const std::weak_ptr<StopFunction> weak = chain;
    *chain = ExtensionMethods::Delay(
        this, star->gameOverAnimation.get(), AppearClip(*star), [this, star, weak] {
            star->audioData.Play();
            StopFunction bounce =
                ExtensionMethods::Delay(this, _animation.get(), _gameOverBounce.get(), [weak] {
                    if (const auto chain = weak.lock()) *chain = {};
                });
            if (const auto chain = weak.lock()) *chain = std::move(bounce);
        });
    // A bounce of 0.5 s makes the next star start 0.7 s after this one, counted from the start of
    // its clip and not of its bounce. Without a bounce clip the gap is 0.2 s.
    const float bounceSeconds = _gameOverBounce ? _gameOverBounce->length : 0;
    const StopFunction timer = ExtensionMethods::Delay(this, bounceSeconds + overlapSeconds, done);
    // Stops the star's own chain before the timer. Completing the clip can put the bounce into the
    // same slot, so the slot is emptied before each call and read again until nothing is left.
    CoroutineStopper = [this, chain, timer](bool complete) {
        CoroutineStopper = {};
        while (*chain) std::exchange(*chain, {})(complete);
        SafeInvoke(timer, complete);
    };
}

// Plays a line of text through four steps: a delay, the tween in, a hold and the tween out, then
// `callback`. Each step stores the next one's stop function in `current`, so the function returned
// at the start reaches whichever step is running.
StopFunction GameOverScreen::DisplayWinstreakString(const std::string& text, Action<> callback) {
    // The returned stop function owns the present step's; the steps only reach it.
    const auto current = std::make_shared<StopFunction>();
    const std::weak_ptr<StopFunction> weak = current;
    // Does nothing once the returned stop function has been dropped; the steps then still run, but
    // can't be stopped through it.
    const auto keep = [weak](StopFunction stop) {
        if (const auto current = weak.lock()) *current = std::move(stop);
    };
    const auto hide = [this, keep, callback] {
        keep(PlayTween(_winstreakTweenScale, false, _winstreakTweenAlpha, [this, keep, callback] {
            // The slot is emptied before the callback, so that a stop loop finds no finished step
            // in it.
            keep({});
            _winstreakTweenAlpha->Sample(0);
            SafeInvoke(callback);
        }));
    };
    *current = ExtensionMethods::Delay(this, textDelaySeconds, [this, keep, text, hide] {
        _winstreakLabel->text = text;
        // The text is set and the scale put back to its start before the tween, because the label
        // is shared by the streak and the booster message.
        _winstreakTweenScale->Sample(0);
        keep(PlayTween(_winstreakTweenScale, true, _winstreakTweenAlpha, [this, keep, hide] {
            keep(ExtensionMethods::Delay(this, textHoldSeconds, hide));
        }));
    });
    // The loop goes through the remaining steps when completing one starts the next: the delay
    // stores the tween in, that stores the hold, and so on until the slot stays empty.
    return [current](bool complete) {
        while (*current) std::exchange(*current, {})(complete);
    };
}

// Shows the multiplier on the stars one by one, with the booster message beside them, then starts
// the expansion of the screen. It runs for every reward; without a multiplier the steps finish at
// once.
void GameOverScreen::TriggerMultiplierIfAny(const RewardBranch& rewards) {
    const int amount = Amount(rewards);
    const int multiplier = Multiplier(rewards);
    const std::size_t count = amount <= 0 ? 0 : std::min<std::size_t>(amount, activeBpIcons.size());
    ActionQueue steps;
    for (std::size_t index = 0; index < count; ++index) {
        steps.AddAction([this, index, multiplier](Action<> done) {
            // Below 2 there is nothing to show, but `done` still has to run or the queue would
            // stop here.
            if (multiplier < 2) return done();
            const Ref<GameOverScreenStars> star = activeBpIcons.at(index);
            star->multiplier->SetEnabled(true);
            star->multiplier->text = std::to_string(multiplier);
            star->multiplier_scale->Sample(0);
            // Unlike the stars' entrance there is no overlap: `done` waits for the whole scale
            // tween.
            CoroutineStopper =
                ExtensionMethods::Delay(this, star->multiplier_scale.get(), true, done);
        });
    }
    ActionQueue both;
    if (multiplier > 1 && count > 0) {
        both.AddAction([this](Action<> done) {
            CoroutineStopper2 =
                DisplayWinstreakString(Strings::Get("GAME_OVER_BP_ACTIVE"), [this, done] {
                    CoroutineStopper2 = {};
                    NextFrame(done);
                });
        });
    }
    both.AddAction([this, steps](Action<> done) mutable {
        steps.RunSequentially([this, done] { ClearThenNextFrame(done); });
    });
    both.RunParallel([this] { TriggerUIExpansion(currentRewards[RewardsListType::Battle]); });
}

// Sends every star into the player's row, as often as the multiplier says, and then counts the
// experience. With 3 points and a multiplier of 2, three stars fly twice each and the row gains 6.
void GameOverScreen::TriggerMoveStars(const RewardBranch& rewards) {
    const int amount = Amount(rewards);
    const int multiplier = Multiplier(rewards);
    const std::size_t count = amount <= 0 ? 0 : std::min<std::size_t>(amount, activeBpIcons.size());
    const Ref<TournamentCellSmall> cell = _tournamentContainerSmall->GetVisiblePlayerCell();
    // Shared by the early exit and the normal end, so that the list blocker is lifted and the
    // experience count starts either way.
    const auto finish = [this] {
        listblocker->SetEnabled(false);
        ClearThenNextFrame([this] { CountXp(currentRewards); });
    };
    // Without a row in view the flights have no target, so the stage is skipped.
    if (!cell || count == 0) return finish();

    ActionQueue flights;
    for (std::size_t index = 0; index < count; ++index) {
        flights.AddAction([this, index, multiplier](Action<> done) {
            const Ref<GameOverScreenStars> star = activeBpIcons.at(index);
            Ref<GameObject> copy;
            // A star that flies more than once leaves a copy in its holder, so that the place
            // doesn't look empty during the earlier flights. It is made before Flights hides the
            // multiplier, and takes the star's position since it shares the parent.
            if (multiplier > 1) {
                copy = Instantiate(star->gameObject().get(), star->transform()->parent());
                copy->transform()->SetLocalPosition(star->transform()->localPosition());
            }
            // A multiplier of 0 or 1 still means one flight per star.
            Flights(index, std::max(multiplier, 1), copy, done);
        });
    }
    flights.RunSequentially(finish);
}

// Flies one star `flightsLeft` times by calling itself from each landing. With 2, the first flight
// leaves the copy behind, the second removes it and takes off from its place, and the call with 0
// reports `done`.
void GameOverScreen::Flights(std::size_t index, int flightsLeft, const Ref<GameObject>& copy,
                             Action<> done) {
    if (flightsLeft == 0) return done();
    if (flightsLeft == 1 && copy) Destroy(copy);
    // The row is looked up again for each flight, because the list may show the player in another
    // row or in none by then.
    const Ref<TournamentCellSmall> cell = _tournamentContainerSmall->GetVisiblePlayerCell();
    const Ref<GameOverScreenStars> star = activeBpIcons.at(index);
    if (!cell) return done();
    star->multiplier->SetEnabled(false);
    star->sprite->SetEnabled(true);
    // Starting from the holder, and not from where the star is now, lets a second flight leave
    // from the same place after the first has ended at the row.
    star->tween->from = star->transform()->parent();
    star->tween->to = cell->BpIconTransform();
    star->tween->ResetToBeginning();
    CoroutineStopper = ExtensionMethods::Delay(
        this, star->tween.get(), true, [this, index, flightsLeft, copy, done, star] {
            // Cleared before the recursive call, which stores the next flight's stop function
            // here.
            CoroutineStopper = {};
            star->sprite->SetEnabled(false);
            star->audioData.Play();
            // Each landing is worth one point and counts even when no row is in view to show it.
            ++_shownEntry->BattlePoints;
            if (const Ref<TournamentCellSmall> row =
                    _tournamentContainerSmall->GetVisiblePlayerCell()) {
                // The row is pointed at the entry that was just raised; refreshing it with another
                // entry would show the old points.
                row->item().tournamenPlayer = _shownEntry;
                row->Refresh();
            }
            Flights(index, flightsLeft - 1, copy, done);
        });
}

}  // namespace gorath
