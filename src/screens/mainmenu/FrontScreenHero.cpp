// The main menu's hero area: its set-up, the charge purchases, the rewarded-video box, and which
// of its elements the player has unlocked.
#include <memory>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/shop/BundlePacks.h"
#include "platform/ads/VideoAdsManager.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/social/SocialManager.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/MenuServices.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "service/LocalPlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

using namespace menu;

/// Batches are always paid in gold; the price tables name nothing else.
constexpr auto batchCurrency = GameCurrencyConstants::Gold;

// The charge code below knows two kinds and splits them with this test: a kind that is not
// ManaCharge is handled as a power charge, with its panel, timer and label.
bool IsMana(ConsumableConstants kind) {
    return kind == ConsumableConstants::ManaCharge;
}

// Reads the live profile on each call, so a queued step that asks again when it runs sees tips
// added since it was queued.
bool HasSeen(const char* tip) {
    return Profile().Model->TipsSeen.contains(tip);
}

}  // namespace

// The buttons are wired in the callback of CreateGorath, so SetUp waits until the hero has been
// created. The caller's callback comes after SetUp and may be empty.
void FrontScreen::SetGorathSelector(Action<> callback) {
    _regular->UIModule::Show({});
    _regular->CheckIfCanPlay();
    _regular->CreateGorath(*Profile().Model->SelectedGorath, [this, callback] {
        _regular->SetUp(
            *GameManager::instance(),
            [this](GameCurrencyConstants currency, int price) {
                PurchaseManarCharges(currency, price);
            },
            [this](GameCurrencyConstants currency, int price) {
                PurchasePowerCharges(currency, price);
            },
            [this] { OpenGorathSelection(); },
            GameManager::TutorialManager().IsInFirstTutorialMatch());
        if (callback) callback();
    });
}

// The price handed over by the button is ignored; PurchaseCharge looks it up in the price table by
// currency.
void FrontScreen::PurchaseManarCharges(GameCurrencyConstants currencytype, int /*price*/) {
    PurchaseCharge(ConsumableConstants::ManaCharge, currencytype);
}

void FrontScreen::PurchasePowerCharges(GameCurrencyConstants currencytype, int /*price*/) {
    PurchaseCharge(ConsumableConstants::PowerCharge, currencytype);
}

void FrontScreen::ResetManaChargeTimer() {
    ResetChargeTimer(ConsumableConstants::ManaCharge);
}

void FrontScreen::ResetGorathPowerTimer() {
    ResetChargeTimer(ConsumableConstants::PowerCharge);
}

// Restarts the wait of 2 after which ToggleChargePanel folds an open panel and sends its batch.
// Each kind has its own stopper, so mana and power timers run independently.
void FrontScreen::ResetChargeTimer(ConsumableConstants kind) {
    StopFunction& stopper = IsMana(kind) ? _manaChargeStopper : _gorathPowerStopper;
    // The member is emptied before the old timer is stopped, so the slot holds no stale stopper
    // while that call runs.
    if (const StopFunction running = std::exchange(stopper, {})) running(false);
    // When the wait ends, the slot is cleared before the toggle. Otherwise the closing branch of
    // ToggleChargePanel would call the stopper of a timer that has already run out.
    stopper = Delay(this, 2, [this, kind] {
        (IsMana(kind) ? _manaChargeStopper : _gorathPowerStopper) = {};
        ToggleChargePanel(kind);
    });
}

// Acts only on a panel at rest: factor 0 is folded, 1 is expanded. During a slide, at 0.4 for
// example, neither branch matches and the call does nothing.
void FrontScreen::ToggleChargePanel(ConsumableConstants kind) {
    PositionTween* slide =
        IsMana(kind) ? _regular->expandManaButton.get() : _regular->expandChargesButton.get();
    if (slide->factor() == 0) {
        Delay(_regular.get(), slide, true);
        // Expanding starts the timer, so a panel the player leaves alone folds by itself.
        ResetChargeTimer(kind);
    } else if (slide->factor() == 1) {
        Delay(_regular.get(), slide, false);
        StopFunction& stopper = IsMana(kind) ? _manaChargeStopper : _gorathPowerStopper;
        // A panel folded by hand still has its timer pending. Left running, it would fire later,
        // find factor 0 and expand the panel again.
        if (const StopFunction running = std::exchange(stopper, {})) running(false);
        SendChargeBatch(kind);
    }
}

// Hands the charges bought locally since the last batch to the service. PurchaseCharge has already
// redrawn the labels, so a success needs no further work.
void FrontScreen::SendChargeBatch(ConsumableConstants kind) {
    const Ref<FrontScreen> self = this;
    // The profile gives back a batch that the service refused; the menu redraws its counters from
    // what it gave back, and says why the charges went.
    const auto reply = [self, kind](const DownloadResult& result, const auto&) {
        if (result == DownloadResult::Success) return;
        if (self) {
            const RegularFrontScreenUI& r = *self->_regular;
            (IsMana(kind) ? r.manaAmountLabel : r.powerAmountLabel)
                ->SetLabel(RegularFrontScreenUI::ChargesShown(kind));
            const int wallet = Profile().Model->currency.at(batchCurrency);
            // Both coin labels are written, the regular one and the tutorial one, so they agree
            // whichever of them is in use.
            self->_coinsAmountLabel->SetLabel(wallet);
            self->_coinsAmountLabelTutorial->SetLabel(wallet);
        }
        // Stands outside the test of self: the failure is told even when the menu is gone.
        result.Validate({});
    };
    if (IsMana(kind)) {
        Profile().PurchaseLocalManaCharges(batchCurrency, reply);
    } else {
        Profile().PurhcaseLocalPowerCharges(batchCurrency, reply);
    }
}

// Buys one charge on the device: the price is looked up, the wallet checked, the profile's local
// count raised and the labels redrawn. The service hears of it when the panel folds and
// SendChargeBatch runs. The sound comes first, so a tap that buys nothing is still heard.
void FrontScreen::PurchaseCharge(ConsumableConstants kind, GameCurrencyConstants currency) {
    (IsMana(kind) ? Sounds().uiButtonBuyMana : Sounds().uiButtonBuyGorathPower).Play();
    const PriceList& prices = GorathExtensions::Properties(kind).PricesPerUnit;
    const auto price = prices.find(currency);
    // A button whose currency the table no longer names has no price to ask; the tap buys nothing
    // rather than failing the whole click.
    if (price == prices.end()) return;
    const Ref<FrontScreen> self = this;
    Popups().ValidateIfNotEnoughCurrency(price->second, currency, [self, kind, currency](bool ok) {
        if (!self) return;
        // Without the currency no charge is added and the timer is not restarted; the rewards now
        // held by the profile are played instead.
        if (!ok) {
            self->StartCelebrationSequence(Profile().Model->Rewards);
            return;
        }
        // Each purchase pushes the sending back, which gathers quick taps into one batch. Taps at
        // 0, 1.5 and 3 move the end of the wait to 2, 3.5 and 5, so a single batch leaves at 5
        // unless the panel is folded by hand earlier.
        self->ResetChargeTimer(kind);
        if (IsMana(kind)) {
            Profile().IncrementManaChargeLocaly(currency);
        } else {
            Profile().IncrementGorathPowerLocaly(currency);
        }
        const RegularFrontScreenUI& r = *self->_regular;
        (IsMana(kind) ? r.manaAmountLabel : r.powerAmountLabel)
            ->SetLabel(RegularFrontScreenUI::ChargesShown(kind));
        // Read after the increment, so the labels show the model's own balance and not a figure
        // worked out here.
        const int wallet = Profile().Model->currency.at(currency);
        self->_coinsAmountLabel->SetLabel(wallet);
        self->_coinsAmountLabelTutorial->SetLabel(wallet);
    });
}

// With no video ready the tap only asks for caching. Otherwise the blocker goes up and stays up
// until OnVideoWatched lowers it, or, after a rewarded view, until the claim is answered.
void FrontScreen::PlayMysteryBoxVideo() {
    VideoAdsManager& videos = VideoAdsManager::instance();
    if (!videos.IsVideoAvailable()) {
        videos.TryCachingVideosAgain();
        return;
    }
    // The game never runs inside the engine's editor, so there is no branch that claims the box
    // without a video.
    Popups().ActivateBlocker(true);
    // The handler is set before playback starts, so the result finds it in place. It holds a Ref
    // and does nothing once the screen has gone.
    videos.OnVideoWatched = [self = Ref<FrontScreen>(this)](bool userRewarded) {
        if (self) self->OnVideoWatched(userRewarded);
    };
    videos.PlayRewardedVideoIfAvailable(VideoAdsManager::RewardType::Chest);
}

void FrontScreen::OnVideoWatched(bool userRewarded) {
    // The handler serves one video. Left set, it would claim this bundle for a video played later
    // for another purpose.
    VideoAdsManager::instance().OnVideoWatched = {};
    if (userRewarded) {
        ClaimVideoBundle();
    } else {
        Popups().ActivateBlocker(false);
    }
}

// Asks the service for the bundle and plays what it grants. Its own retry handler calls it again,
// so it must be able to start from a lowered blocker and raises it itself.
void FrontScreen::ClaimVideoBundle() {
    Popups().ActivateBlocker(true);
    const Ref<FrontScreen> self = this;
    Profile().WatchVideoBundle(
        *Profile().GameData()->FrontScreenVideoBundle,
        [self](const DownloadResult& result, const auto&) {
            // Lowered before the result is examined, so every outcome leaves the menu usable; a
            // retry raises it again.
            Popups().ActivateBlocker(false);
            const auto retry = [self] {
                if (self) self->ClaimVideoBundle();
            };
            result.Validate({.success =
                                 [self] {
                                     if (!self) return;
                                     VideoAdsManager& videos = VideoAdsManager::instance();
                                     // The video just watched may have been the last one cached,
                                     // and without another SetTutorialElements leaves the box out.
                                     if (!videos.IsVideoAvailable()) {
                                         videos.TryCachingVideosAgain();
                                     }
                                     Sounds().uiButtonMain.Play();
                                     self->StartCelebrationSequence(Profile().Model->Rewards);
                                 },
                             .retry = retry});
        });
}

// Works out from the player's tips and tutorial state which buttons and markers show, and appends
// the popups that are due to the queue. Nothing waits here: visibility changes at once, while the
// popups open when the caller runs the queue. RunCelebrationSequence calls it after applying the
// rewards.
void FrontScreen::SetTutorialElements(ActionQueue& queue) {
    RegularFrontScreenUI& r = *_regular;
    const LocalPlayer& player = *Profile().Model;
    const bool completed = player.TutorialCompleted;
    const Ref<GameObject> manaButton = r.expandManaButton->gameObject();
    const Ref<GameObject> powerButton = r.expandChargesButton->gameObject();
    // Every optional button starts hidden, so one that no longer qualifies does not linger from an
    // earlier run. Those that qualify are gathered in left and right and handed to Populate at the
    // end.
    for (const Ref<GameObject>& hidden :
         {r.tournamentButton, r.unitsButton, r.skillsButton, manaButton, powerButton,
          r.expandMysteryBox->gameObject()}) {
        hidden->SetActive(false);
    }
    _renameHolder->SetActive(HasSeen("RenamePopupChanged"));

    const auto& skin = *player.SelectedGorath->SelectedSkinInfo;
    const int mastery = skin.skin->islandMastery.MatchesToUnlockMastery;
    // The badge marks a mastery that is earned but not yet unlocked. With 5 matches needed,
    // progress 4 hides it and 5 shows it. A requirement of 0 hides it, though progress 0 would
    // equal it.
    r.gorathButtonBadge->gameObject()->SetActive(mastery > 0 && skin.Progress == mastery &&
                                                 !skin.IslandMasteryUnlocked);

    const TutorialManager& tutorial = GameManager::TutorialManager();
    std::vector<Ref<GameObject>> left;
    std::vector<Ref<GameObject>> right;
    const bool tournamentNew = tutorial.ShouldShowTournamentTutorial();
    if (tournamentNew || HasSeen("TournamentUnlocked")) left.push_back(r.tournamentButton);
    // The markers here are set both ways, not only switched on: this runs again whenever the
    // player's tips change, and a marker left on from an earlier run would point at nothing new.
    r.tournamentButtonNotification->SetActive(tournamentNew);
    if (tutorial.ShouldShowTutorialElement("UnitsAndSpellsUnlocked") || completed ||
        HasSeen("UnitsAndSpellsUnlocked")) {
        left.push_back(r.unitsButton);
    }
    // A charge that has just been unlocked starts from nothing, and its popup flies it in.
    const auto unlocking = [&](const char* tip, AnimatedNumberLabel& counter, SpriteWidget& icon) {
        // When the tip is not due, the counter and icon keep their present state.
        if (!tutorial.ShouldShowTutorialElement(tip)) return false;
        counter.SetLabel(0);
        icon.gameObject()->SetActive(false);
        return true;
    };
    // Evaluated on its own line, not inside the condition below, because it also resets the
    // counter and hides the icon. Behind a short-circuiting test that work could be skipped. The
    // result is needed again by AppendUnlockSteps.
    const bool powerNew =
        unlocking("GorathPowerChargesUnlocked", *r.powerAmountLabel, *r.gorathPowerSpriteIcon);
    if (powerNew || completed || HasSeen("GorathPowerChargesUnlocked"))
        right.push_back(powerButton);
    const bool manaNew =
        unlocking("ManaChargesUnlocked", *r.manaAmountLabel, *r.manaChargeSpriteIcon);
    if (manaNew || completed || HasSeen("ManaChargesUnlocked")) right.push_back(manaButton);
    // The box needs a video to show. The game never runs inside the engine's editor, so there is
    // no case that shows it without one.
    if (completed && !tutorial.ShouldShowMysteryBoxOneTimeClaimable() &&
        VideoAdsManager::instance().IsVideoAvailable()) {
        right.push_back(r.expandMysteryBox->gameObject());
    }
    const bool heroNew = tutorial.ShouldShowGorathSelectUnlocked();
    r.gorathButton->SetActive(completed || HasSeen("GorathSelectUnlocked"));
    r.gorathButtonNotification->SetActive(heroNew);
    // Shows from the unlocking of the profile until its first visit; OpenProfile marks the second
    // tip.
    _profileButtonNotification->SetActive(completed && HasSeen("ProfilePopupUnlocked") &&
                                          !HasSeen("ProfilePopupSeenAfterUnlock"));
    if (tutorial.ShouldShowSkillTreeTutorial() || HasSeen("SkillTreeUnlocked")) {
        left.push_back(r.skillsButton);
    }

    // The order of these calls is the order in which the player meets the popups: notifications,
    // name, tournament, then the unlock steps.
    AskForNotifications(queue);
    if (completed && !HasSeen("RenamePopupChanged")) AskForFirstName(queue);
    if (tournamentNew && !HasSeen("TournamentUnlockedCelebration")) {
        queue.AddAction([](Action<> next) {
            Popups().CreateTournamentStartPopup(
                Strings::Get("TOURNAMENT_START_POPUP_TITLE"),
                Strings::Get("TOURNAMENT_START_POPUP_BODY1"),
                Strings::Get("TOURNAMENT_START_POPUP_CLOSE_TEXT"), [next](Action<> close) {
                    // The tip is recorded when the player closes the popup, not when it is queued,
                    // so an announcement that was never shown remains due.
                    GameManager::TutorialManager().MarkTutorialElementAsSeen(
                        "TournamentUnlockedCelebration");
                    next();
                    close();
                });
        });
    }
    AppendUnlockSteps(queue, powerNew, manaNew, completed && !HasSeen("ProfilePopupUnlocked"));
    r.rightSideButtons.Populate(right);
    r.leftSideButtons.Populate(left);
    // Each tween is sampled at the factor it already has: its position is written again after the
    // columns are filled, and a folded or expanded panel stays as it was.
    r.expandManaButton->Sample(r.expandManaButton->factor());
    r.expandChargesButton->Sample(r.expandChargesButton->factor());
}

// Whether the name is still missing is tested again when the step runs, since earlier steps can
// keep the queue waiting for a long time.
void FrontScreen::AskForFirstName(ActionQueue& queue) {
    const Ref<FrontScreen> self = this;
    queue.AddAction([self](Action<> next) {
        // Named in the meantime, through the rename button of an earlier visit.
        if (HasSeen("RenamePopupChanged") || !self) return next();
        // A player who closes the popup unnamed is asked again at the next visit.
        self->ShowRenamePopup("", [self, next] {
            // ShowRenamePopup calls this both after a saved name and after a plain close, so the
            // queue moves on either way. The tip tells the two apart: a player still unnamed keeps
            // the rename holder hidden.
            if (self) self->_renameHolder->SetActive(HasSeen("RenamePopupChanged"));
            next();
        });
    });
}

// Draws the picture at hand as soon as the friend manager is ready, then once more when the real
// one arrives.
void FrontScreen::UpdateFacebookPicture(const FacebookFriendManager* /*sender*/,
                                        const FriendManagerStateChangedEventArgs& eventArgs) {
    if (eventArgs.state != FriendManagerState::Ready) return;
    UpdateFacebookPicture();
    GameManager::SocialManager().RefreshWhenPictureArrives(this,
                                                           [this] { UpdateFacebookPicture(); });
}

void FrontScreen::UpdateFacebookPicture() {
    _profilePicture->mainTexture = GameManager::SocialManager().GetProfilePicture();
    _profilePicture->MarkChanged();
}

// Asks once per device, because the flag lives in the local settings. Before the tutorial is
// completed nothing is recorded, so the question stays open for a later run.
void FrontScreen::AskForNotifications(ActionQueue& queue) {
    GameSettings& settings = SaveGame::LocalSettings();
    if (!Profile().Model->TutorialCompleted || settings.askedUserToEnableNotifications) return;
    // Fetches the settings anew, since it may run from the queue long after this method has
    // returned. Without a store the flag is set in memory but not written out.
    const auto remember = [] {
        SaveGame::LocalSettings().askedUserToEnableNotifications = true;
        if (const Ref<SaveGame> store = SaveGame::instance()) {
            store->Save(SaveGame::LocalSettings());
        }
    };
    // Notifications that are already on count as asked, and no step is queued.
    if (NotificationsManager::NotificationsEnabled()) return remember();
    queue.AddAction([remember](Action<> next) {
        // Recorded before the popup opens: a player who quits with it on screen is not asked
        // again.
        remember();
        Popups().CreateNotificationsPopup(
            [next](Action<> close) {
                GameManager::NotificationsManager().SetNotificationsEnabled(true);
                close();
                next();
            },
            [next](Action<> close) {
                close();
                next();
            });
    });
}

// Fades the icon in over the first half of the duration and out over the second: with a duration
// of 1, alpha climbs from 0 to 1 in 0.5 and falls back in the next 0.5. Only alpha changes; the
// object is not deactivated. The callback still runs if the icon has gone meanwhile.
void FrontScreen::AnimateChargeSpriteIcon(SpriteWidget* icon, float duration, Action<> callback) {
    const Ref<SpriteWidget> glow = icon;
    const auto setAlpha = [glow](float alpha) {
        if (glow) glow->color.a = alpha;
    };
    Delay(
        this, duration / 2,
        [this, duration, setAlpha, callback] {
            Delay(
                this, duration / 2,
                [setAlpha, callback] {
                    // Sets the end value exactly, whatever progress the last step reported.
                    setAlpha(0);
                    if (callback) callback();
                },
                [setAlpha](float p) { setAlpha(1 - p); });
        },
        setAlpha);
}

}  // namespace gorath
