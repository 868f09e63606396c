// The main menu's reward sequence: count-ups, celebrations, and the tournament refresh.
#include <algorithm>
#include <memory>

#include "app/GameManager.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "platform/ads/VideoAdsManager.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/MenuServices.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/tournament/TournamentPopup.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "service/rewards/Rewards.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/FrontScreenPopup.h"
#include "ui/framework/popups/QuitPopup.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

using namespace menu;

using Source = RewardsListType;

// Matches by dynamic type, so items of a class derived from Item count too. An empty list gives
// false.
template <class Item>
bool Holds(const RewardItems& items) {
    return std::ranges::any_of(
        items, [](const auto& item) { return dynamic_cast<const Item*>(item.get()) != nullptr; });
}

/// Keeps a background behind a number as wide as the number.
void FitBackground(SpriteWidget* background, const Label& label) {
    // Widens but does not narrow, since labels such as coins and tokens share one background. A
    // printed width of 100.7 asks for 100 + 64 = 164: a background of 150 grows to that, one of
    // 200 stays.
    if (!background) return;
    const int wanted = static_cast<int>(label.printedSize().x) + 64;
    if (background->width() < wanted) background->SetSize(wanted, background->height());
}

}  // namespace

// Queues one celebration behind those already waiting. The rewards are copied into shared storage
// because callers pass the profile's own list, which RunCelebrationSequence clears before a
// waiting step would get to read it.
void FrontScreen::StartCelebrationSequence(const Rewards& rewards, Action<> callback) {
    const auto captured = std::make_shared<Rewards>(rewards);
    celebrationQueue.AddAction([this, captured, callback = std::move(callback)](Action<> next) {
        RunCelebrationSequence(*captured, callback, next);
    });
    celebrationQueue.RunSequentially();
    // Whatever the name suggests, this rises once per call here, not once per launch.
    // RunCelebrationSequence reads it to decide on the interstitial.
    ++SaveGame::LocalSettings().sessionCount;
}

// Builds a queue of its own from the rewards, applies them to the profile, then plays the queue.
// The rewards reference is only relied on during this call, so the steps capture the items and
// amounts they need by value. Finally, next releases the following celebration.
void FrontScreen::RunCelebrationSequence(const Rewards& rewards, const Action<>& callback,
                                         const Action<>& next) {
    const std::shared_ptr<LocalPlayer> player = Profile().Model;
    ActionQueue queue;
    queue.AddAction([this](Action<> carryOn) {
        if (quitPopup) quitPopup->OnBackPressed(true);
        carryOn();
    });

    // Rewards from these sources have no celebration here. Adding them up first gives one count-up
    // per label: 50 gold from Battle and 20 from Misc run as a single 70.
    RewardBranch summed;
    for (const Source source : {Source::Misc, Source::InApp, Source::Battle, Source::LevelUp,
                                Source::DailyChallengeRewards}) {
        summed += rewards[source];
    }
    CountUpRewards(queue, summed);

    // These sources are kept apart: each one that is not empty is celebrated first and counted up
    // after it, in the order listed.
    for (const Source source : {Source::TutorialRewards, Source::VideoAd, Source::OneTimeClaimables,
                                Source::AncientUpgrade, Source::Store, Source::GorathRelated}) {
        const RewardBranch& branch = rewards[source];
        if (branch.RewardList.empty()) continue;
        const bool boxOnly = source == Source::VideoAd || source == Source::OneTimeClaimables;
        // Videos and one-time claimables get the celebration only when they hold an ancient box;
        // their other rewards go straight to the labels.
        if (!boxOnly || Holds<AncientBoxRewardItem>(branch.RewardList)) {
            AppendCelebration(queue, rewards, static_cast<int>(source));
        }
        CountUpRewards(queue, branch);
    }

    const RewardBranch& tournament = rewards[Source::TournamentRewards];
    if (!tournament.RewardList.empty()) {
        // The placement is told by the end notice, its prizes celebrated, and the next
        // tournament announced.
        std::shared_ptr<TournamentRewardItem> placement;
        // The first placement item found is the one announced.
        for (const auto& item : tournament.RewardList) {
            if (!placement) placement = std::dynamic_pointer_cast<TournamentRewardItem>(item);
        }
        // During the tutorial there is no end notice. AppendCelebration makes the same test and
        // then leaves the item among the prizes, so it is shown in one place or the other.
        if (placement && !player->TutorialCompleted) placement = nullptr;
        if (placement) {
            queue.AddAction([placement](Action<> carryOn) {
                Popups().CreateTournamentEndPopup(Strings::Get("TOURNAMENT_END_POPUP_TITLE"),
                                                  Format(Strings::Get("TOURNAMENT_END_POPUP_BODY1"),
                                                         placement->GetAmountAsString()),
                                                  Strings::Get("TOURNAMENT_END_POPUP_CLOSE_TEXT"),
                                                  placement, [carryOn](Action<> close) {
                                                      close();
                                                      carryOn();
                                                  });
            });
        }
        AppendCelebration(queue, rewards, static_cast<int>(Source::TournamentRewards));
        CountUpRewards(queue, tournament);
        // Whatever was won, a player past the tutorial is told of the tournament that follows.
        if (player->TutorialCompleted) {
            queue.AddAction([](Action<> carryOn) {
                Popups().CreateTournamentStartPopup(
                    Strings::Get("TOURNAMENT_START_POPUP_TITLE"),
                    Strings::Get("TOURNAMENT_START_POPUP_BODY1"),
                    Strings::Get("TOURNAMENT_START_POPUP_CLOSE_TEXT"), [carryOn](Action<> close) {
                        close();
                        carryOn();
                    });
            });
        }
    }

    // The entrance is played once per screen. The flag drops while the queue is being built, so a
    // later sequence does not add these steps again.
    if (_isIntro) {
        queue.AddAction([this](Action<> carryOn) {
            // The queue goes on when the slide ends, whereas the check for empty charges runs as
            // soon as the slide has been started.
            _regular->SetTweenContainers(true, tweenDurations, carryOn);
            _regular->CheckIfChargesAreZero();
        });
        // At a count of 0 no advert step is added.
        if (player->TutorialCompleted && SaveGame::LocalSettings().sessionCount > 0) {
            queue.AddAction([](Action<> carryOn) {
                VideoAdsManager::instance().PlayInterstitialVideoIfAvailable();
                carryOn();
            });
        }
        ShowUserPopups(queue);
        _isIntro = false;
    }

    _blocker->SetActive(true);
    // Applied after the count-up steps have taken their amounts. Those steps add to the number on
    // the label, not to the model's total, so applying the rewards now does not count them twice.
    Profile().AddAndClearReward();
    // The badge follows the applied levels at once: the steps below may wait on the player (an
    // unlock that waits for its button to be tapped), and the level was already celebrated on the
    // results, so the old number would stand there plainly wrong until then.
    UpdateLevelLabel(*player);
    // Has to follow the applying of the rewards, so that unlocks are judged on the updated player.
    // Its popups land behind the celebrations already queued.
    SetTutorialElements(queue);
    ShowAvailableItemsPopups(queue);
    // The blocker stays up until the last step has called back, so a step that drops its carryOn
    // would leave the menu blocked. next comes last, after the caller's callback, because it may
    // start another sequence.
    queue.RunSequentially([this, player, callback, next] {
        UpdateLevelLabel(*player);
        _blocker->SetActive(false);
        if (callback) callback();
        next();
    });
}

void FrontScreen::AppendCelebration(ActionQueue& queue, const Rewards& rewards, int source) {
    // A copy, as the tournament item may be taken out of it while the rewards stay untouched.
    RewardItems items = rewards[static_cast<Source>(source)].RewardList;
    if (static_cast<Source>(source) == Source::TournamentRewards) {
        // The tournament's own item belongs to its end popup.
        const auto own = std::ranges::find_if(items, [](const auto& item) {
            return dynamic_cast<const TournamentRewardItem*>(item.get()) != nullptr;
        });
        if (own != items.end() && Profile().Model->TutorialCompleted) items.erase(own);
    }
    // The module is created when the step runs, so several queued celebrations do not lie on top
    // of each other.
    queue.AddAction([this, items](Action<> carryOn) {
        const Ref<MysteryBoxCelebration> celebration =
            UIController::instance()
                ->globalModuleManager->CreateGlobalModule<MysteryBoxCelebration>(
                    fancyBackgroundHolder.get());
        celebration->Show(
            [celebration, carryOn] {
                if (celebration) celebration->Hide();
                carryOn();
            },
            items, true);
    });
}

// Adds one step for each amount that is not zero, so an empty branch adds none. The lookups use
// at(), so a branch needs an entry for each kind read here, even if its amount is 0.
void FrontScreen::CountUpRewards(ActionQueue& queue, const RewardBranch& branch) {
    const bool completed = Profile().Model->TutorialCompleted;
    const int gold = branch.CurrencyRewardItems.at(GameCurrencyConstants::Gold);
    const int tokens = branch.CurrencyRewardItems.at(GameCurrencyConstants::Token);
    const auto consumable = [&](ConsumableConstants kind) {
        return branch.ConsumableRewarditems.at(kind).Amount;
    };
    if (gold != 0) {
        // The tutorial has a coin label of its own, and which one is in use is settled when the
        // step runs, not when it is queued. The inner queue then hands carryOn on at its end.
        queue.AddAction([this, gold](Action<> carryOn) {
            ActionQueue step;
            const bool inUse = Profile().Model->TutorialCompleted;
            CountUpLabel(step, inUse ? _coinsAmountLabel.get() : _coinsAmountLabelTutorial.get(),
                         gold, inUse ? _backgroundSprite.get() : _backgroundSpriteTutorial.get(),
                         true);
            step.RunSequentially(carryOn);
        });
    }
    // Tokens and both boosters are counted up only for a player past the tutorial; gold and
    // charges are counted in either case.
    if (tokens != 0 && completed) {
        CountUpLabel(queue, _tokensAmountLabel.get(), tokens, _backgroundSprite.get(), true);
    }
    // Charges count up without sound or background, which in CountUpLabel also lets an open popup
    // skip the animation.
    if (const int mana = consumable(ConsumableConstants::ManaCharge); mana != 0) {
        CountUpLabel(queue, _regular->manaAmountLabel.get(), mana, nullptr, false);
    }
    if (const int power = consumable(ConsumableConstants::PowerCharge); power != 0) {
        CountUpLabel(queue, _regular->powerAmountLabel.get(), power, nullptr, false);
    }
    if (const int bp = consumable(ConsumableConstants::BattlePointBoost); bp != 0 && completed) {
        CountUpLabel(queue, _bpBoosterLabel.get(), bp, _backgroundSprite.get(), true);
    }
    if (const int xp = consumable(ConsumableConstants::ExperienceBoost); xp != 0 && completed) {
        CountUpLabel(queue, _xpBoosterLabel.get(), xp, _backgroundSprite.get(), true);
    }
}

// Queues the count-up of one label. Label and background are held as Refs, because either may be
// gone by the time the step runs.
void FrontScreen::CountUpLabel(ActionQueue& queue, AnimatedNumberLabel* label, int amount,
                               SpriteWidget* background, bool withSound) {
    const Ref<AnimatedNumberLabel> counter = label;
    const Ref<SpriteWidget> behind = background;
    const bool isTokens = label == _tokensAmountLabel.get();
    queue.AddAction([this, counter, behind, amount, withSound, isTokens](Action<> carryOn) {
        // A vanished label must still call carryOn, or the steps behind it would never run.
        if (!counter) return carryOn();
        // Taken when the step runs, so steps on the same label build on each other: from 100,
        // rewards of 20 and 30 go to 120 and then 150.
        const int to = counter->Value + amount;
        if (!withSound) {
            // A charge behind an open popup is not watched; it only needs to be right.
            if (lastPopUp) {
                counter->SetLabel(to);
                return carryOn();
            }
            counter->SetLabelAnimated(to, carryOn);
            return;
        }
        const AudioClipData& tick = isTokens ? Sounds().CountUpTokens : Sounds().CountUpCoins;
        const AudioClipData& end = isTokens ? Sounds().CountUpTokensEnd : Sounds().CountUpCoinsEnd;
        tick.Play();
        const auto label = counter->GetComponent<Label>();
        counter->SetLabelAnimated(
            to,
            [&tick, &end, carryOn] {
                tick.Stop();
                end.Play();
                carryOn();
            },
            [behind, label](float) {
                // Run during the count because the number can gain a digit on the way, as from 990
                // to 1010.
                if (label) FitBackground(behind.get(), *label);
            });
    });
}

// The first watch includes the end date; later rounds depend on how the last request went.
void FrontScreen::CheckForEndDateEvents() {
    CheckForEndDateEvents(true);
}

// Waits for the tournament to end or for the refresh time to pass, fetches the tournament, plays
// the rewards and starts over. With a refresh of 10 minutes from 12:00 and an end at 12:04, it
// asks at 12:04; with watchEndDate false it asks at 12:10.
void FrontScreen::CheckForEndDateEvents(bool watchEndDate) {
    const auto server = Profile().Server();
    const DateTime start = server->ServerTime();
    const TimeSpan refresh = Profile().GameData()->TournamentRefreshTime;
    DelayUntilCondition(
        this,
        [this, server, start, refresh, watchEndDate] {
            // Both moments come from the server's clock, so a wrong device clock does not shift
            // the wait.
            const DateTime now = server->ServerTime();
            const bool ended = watchEndDate && Profile().Model->Tournament.EndDate <= now;
            // An open popup puts the request off, except the tournament's own, which may be
            // refreshed while it is showing.
            const bool free = !lastPopUp || lastPopUp.As<TournamentPopup>();
            return (ended || now - start >= refresh) && free;
        },
        [this] {
            const Ref<FrontScreen> self = this;
            Profile().UpdateTournament([self](const DownloadResult& result, const auto&) {
                // On a screen that is gone or inactive the loop ends here, since the next round is
                // started only from the celebration's callback below.
                if (!self || !self->gameObject()->activeInHierarchy()) return;
                // After a failure the end date is still past; asking again at once would ask
                // every frame for as long as the service fails.
                const bool answered = result == DownloadResult::Success;
                // The next round begins when the celebration has finished, and it takes a new
                // start time then.
                self->StartCelebrationSequence(Profile().Model->Rewards, [self, answered] {
                    if (self) self->CheckForEndDateEvents(answered);
                });
            });
        });
}

}  // namespace gorath
