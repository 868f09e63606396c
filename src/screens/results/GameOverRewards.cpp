// The frame's expansion on the results: the rating, gold and token rows one after another, the
// token double-up, and the move that brings the standings in.

#include <utility>

#include "app/GameManager.h"
#include "app/OnlineSettingsValues.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "screens/results/GameOverScreen.h"
#include "screens/results/RewardedVideo.h"
#include "service/DownloadResult.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {

namespace {

constexpr float rowSeconds = 0.5f;
constexpr float doubledHoldSeconds = 0.8f;

const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

// Asked twice by TokenRow, when the button is shown and again when the count ends, because a
// video's availability can change in between.
bool DoubleUpOffered() {
    return OnlineSettingsValues::current().gameOverDoubleUp != 0 &&
           RewardedVideo::IsVideoAvailable();
}

}  // namespace

// Queues one step per reward that has something to show and runs them strictly in order; each step
// must call its `done` or the sequence stops there. The amounts are copied into ints first, so the
// delayed callbacks do not depend on `rewards`.
void GameOverScreen::TriggerUIExpansion(const RewardBranch& rewards) {
    const int rating = rewards.MMRRewardItem.Amount;
    const int gold = rewards.CurrencyRewardItems.at(GameCurrencyConstants::Gold);
    const int tokens = rewards.CurrencyRewardItems.at(GameCurrencyConstants::Token);

    ActionQueue steps;
    steps.AddAction([this](Action<> done) {
        CoroutineStopper = ExtensionMethods::Delay(this, rowSeconds, [done] {
            Sounds().OnGameOverExpand.Play();
            done();
        });
    });
    // A rating change may be negative, so only zero skips this row, while gold and tokens need a
    // positive amount. The count starts from the label's value, which SetUp set to the player's
    // rating: 1200 with a change of -15 counts down to 1185.
    if (rating != 0) {
        steps.AddAction([this, rating](Action<> done) {
            RowAppear(_MMRIcon, [this, rating, done] {
                const int from = _lblMMREarnedValue->Value;
                CountRow(_lblMMREarnedValue, from, from + rating, nullptr, nullptr,
                         [this, done] { RowHide(_MMRIcon, done); });
            });
        });
    }
    if (gold > 0) {
        steps.AddAction([this, gold](Action<> done) {
            RowAppear(_coinIcon, [this, gold, done] {
                CountRow(_lblGoldEarnedValue, 0, gold, &Sounds().CountUpCoins,
                         &Sounds().CountUpCoinsEnd, [this, done] { RowHide(_coinIcon, done); });
            });
        });
    }
    if (tokens > 0) {
        steps.AddAction([this, tokens](Action<> done) { TokenRow(tokens, done); });
    }
    // With no rating, gold or tokens to show, only the opening pause runs before the frame
    // expands.
    steps.RunSequentially([this] { ExpandFrame(); });
}

// All three rows share this one pair of tweens, so rows must not overlap. The alpha tween sets the
// pace and the scale tween is sampled at its factor.
void GameOverScreen::RowAppear(const Ref<GameObject>& row, Action<> done) {
    row->SetActive(true);
    coinTweenAlpha->Sample(0);
    CoroutineStopper = ExtensionMethods::Delay(
        this, coinTweenAlpha.get(), true,
        [this, done] {
            // Sets the end scale explicitly, so that a row whose appearance is cut short by a tap
            // still stands at full size when its count begins.
            coinTweenScale->Sample(1);
            done();
        },
        [this](float factor) { coinTweenScale->Sample(factor); });
}

void GameOverScreen::RowHide(const Ref<GameObject>& row, Action<> done) {
    // The counted amount holds for its half second whatever the taps: a tap ends a count at once,
    // and a row that also hid at once would add to the wallet what the player never saw.
    CoroutineStopper = {};
    // This wait's stop function is deliberately not kept. Only the fade that follows is stored,
    // and so can be completed by a tap.
    ExtensionMethods::Delay(this, rowSeconds, [this, row, done] {
        CoroutineStopper = ExtensionMethods::Delay(this, coinTweenAlpha.get(), false, [row, done] {
            row->SetActive(false);
            done();
        });
    });
}

// The sounds are held by pointer until the count ends, so they must outlive it; the callers pass
// members of the shared audio object.
void GameOverScreen::CountRow(const Ref<AnimatedNumberLabel>& counter, int from, int to,
                              const AudioClipData* sound, const AudioClipData* endSound,
                              Action<> done) {
    if (sound) sound->Play();
    CoroutineStopper = counter->SetLabelAnimated(from, to, [this, sound, endSound, done] {
        if (sound) sound->Stop();
        if (endSound) endSound->Play();
        // The frame's wait is not stored in `CoroutineStopper`, which ends the loop in
        // SkipSequence: one tap finishes this count but does not run on through the next row.
        ClearThenNextFrame(done);
    });
}

void GameOverScreen::TokenRow(int tokens, Action<> done) {
    // `tokenReward` keeps the single amount and `tokensShown` the total on the label. With 30
    // tokens both start at 30, and a claimed double-up raises only `tokensShown`, to 60.
    tokenReward = tokens;
    tokensShown = tokens;
    // The button is already visible while the tokens count up, but its click is attached only
    // after the count.
    _doubleUpButton->SetActive(!doubleUpOffered && DoubleUpOffered());
    _doubleUpButtonLabel->text = Strings::Get("DOUBLE_UP_GAME_OVER");
    RowAppear(_tokenIcon, [this, done] {
        CountRow(_lblTokenEarnedValue, 0, tokensShown, &Sounds().CountUpTokens,
                 &Sounds().CountUpTokensEnd, [this, done] {
                     // Kept in a member because several paths end the row: a declining tap, a
                     // video that does not start or gives no reward, and the end of the doubled
                     // count.
                     tokenRowFinish = [this, done] {
                         RemoveClick(ClickHandler::TokenRow);
                         _doubleUpButton->SetActive(false);
                         // Declining by a tap and the end of the video may both come.
                         if (std::exchange(tokenRowFinished, true)) return;
                         // Unlike the rows before it, the token row waits a frame once hidden.
                         RowHide(_tokenIcon, [this, done] { ClearThenNextFrame(done); });
                     };
                     if (!doubleUpOffered && DoubleUpOffered()) {
                         doubleUpOffered = true;
                         CoroutineStopper = {};
                         // Waits a frame before listening, so that the tap which completed the
                         // count cannot also decline the offer.
                         NextFrame([this] {
                             AddClick(ClickHandler::TokenRow,
                                      [this] { SafeInvoke(tokenRowFinish); });
                             PointerListener::Of(*_doubleUpButton)->SetClick([this] {
                                 DoubleUpClicked();
                             });
                         });
                         return;
                     }
                     _doubleUpButton->SetActive(false);
                     tokenRowFinish();
                 });
    });
}

// Takes the decline handler away before the video starts, so a tap can no longer finish the row;
// from here the video's outcome decides. If no video plays, the blocker is lifted and the row ends
// undoubled.
void GameOverScreen::DoubleUpClicked() {
    RemoveClick(ClickHandler::TokenRow);
    _doubleUpButton->SetActive(false);
    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    popups.ActivateBlocker(true);
    const Ref<GameOverScreen> self = this;
    const bool plays = RewardedVideo::PlayDoubleUp([self](bool rewarded) {
        // Lifted before `self` is tested, so that input comes back even if the screen has gone in
        // the meantime.
        UIController::instance()->otherPopupManager->ActivateBlocker(false);
        if (!self) return;
        // A video that ends without its reward leaves the row as it was, undoubled.
        if (!rewarded) return SafeInvoke(self->tokenRowFinish);
        self->ClaimDoubleUp();
    });
    if (plays) return;
    popups.ActivateBlocker(false);
    SafeInvoke(tokenRowFinish);
}

// Asks the service to double the rewards and changes the shown total only after a successful
// reply. A retry enters here again, which puts the blocker back up for the new attempt; a failure
// or an outdated version leaves the screen through Abandon.
void GameOverScreen::ClaimDoubleUp() {
    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    popups.ActivateBlocker(true);
    const Ref<GameOverScreen> self = this;
    GameManager::PlayerProfile().DoubleUpGameOverRewards(
        *_gameID, [self, &popups](const DownloadResult& result, const auto&) {
            popups.ActivateBlocker(false);
            if (!self) return;
            const Action<> retry = [self] {
                if (self) self->ClaimDoubleUp();
            };
            result.Validate(
                {.success =
                     [self] {
                         RewardedVideo::CacheWhenNoneIsReady();
                         self->tokensShown += self->tokenReward;
                         // The count goes on from the undoubled total without its ticking, which
                         // the first count has already stopped.
                         self->_lblTokenEarnedValue->SetLabelAnimated(self->tokensShown, [self] {
                             Sounds().CountUpTokens.Stop();
                             Sounds().CountUpTokensEnd.Play();
                             ExtensionMethods::Delay(self, doubledHoldSeconds,
                                                     [self] { SafeInvoke(self->tokenRowFinish); });
                         });
                     },
                 .retry = retry,
                 .fail = [self] { self->Abandon(); },
                 .oldVersion = [self] { self->Abandon(); }});
        });
}

// Opens the frame in two skippable stages: the frame tween carries the container along, then the
// standings fade in over the container tween's duration. ContinueClick plays the first stage
// backwards.
void GameOverScreen::ExpandFrame() {
    CoroutineStopper = ExtensionMethods::Delay(
        this, frameResultTween.get(), true,
        [this] {
            containerTween->Sample(1);
            CoroutineStopper = ExtensionMethods::Delay(
                this, containerTween->duration,
                [this] {
                    // Ends at full opacity even when a tap cuts the fade short.
                    listHolderWidget->SetAlpha(1);
                    ClearThenNextFrame(
                        [this] { TriggerMoveStars(currentRewards[RewardsListType::Battle]); });
                },
                [this](float progress) { listHolderWidget->SetAlpha(progress); });
        },
        [this](float factor) { containerTween->Sample(factor); });
}

}  // namespace gorath
