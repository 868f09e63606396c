#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/Delay.h"
#include "gamedata/meta/MetaConstants.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

class AnimatedNumberLabel;
class FacebookFriendManager;
struct FriendManagerStateChangedEventArgs;
class FrontScreenPopup;
class Label;
class Popup;
class PositionTween;
class QuitPopup;
class RegularFrontScreenUI;
class SpriteWidget;
class TextureWidget;
class WidgetTween;
struct GorathSelection;
struct LocalPlayer;
struct RewardBranch;
class UIGorathSelectorController;
struct Rewards;

/// The main menu: the selected hero, the wallet, the way to a match and to every other screen.
///
/// Rewards that the service has granted wait in the profile until a reward sequence of this screen
/// has counted them up and celebrated them. Sequences run one at a time; the screen's own blocker
/// is up while one runs.
class FrontScreen : public UIScreen {
public:
    static void Describe(Fields<FrontScreen>& fields);

    void Init() override;
    using UIModule::Show;
    /// `callback` runs once the hero is on screen and the menu is filled.
    void Show(Action<> callback) override;
    void Hide() override;
    /// Asks whether to quit.
    void OnBackPressed(bool removeFromStack) override;

    /// The one click handler of the screen's buttons.
    void ButtonClicked(const GameObject* sender);
    void OnOpen(Popup* popup);
    void OnClose(Popup* popup);

    void UpdateName(const std::string& name);
    /// Once the friends are ready: the player's picture from the social network, and again when
    /// the player's own data arrives if the picture was still missing.
    void UpdateFacebookPicture(const FacebookFriendManager* sender,
                               const FriendManagerStateChangedEventArgs& eventArgs);
    /// The player's picture from the social network, once there is one.
    void UpdateFacebookPicture();
    void UpdateLevelLabel(const LocalPlayer& player);
    void RefreshViewBasedOnNewSkillsAvailable(int amount = 0);
    /// An unlocked row of the selected hero's skill tree has no choice.
    bool CheckIfNewSkillsAvailable() const;
    /// Both recompute whether an upgrade is affordable; neither reads its argument.
    void CheckIfPlayerUpgradesAvailable(const OrderedMap<GameCurrencyConstants, int>& currencies);
    void CheckIfPlayerUpgradesAvailable(
        const OrderedMap<UpgradeablesConstants, int>& maximumElements);
    void ProfileNotificationCheck();
    void UpdateUIDependingOnSelectedGorath(const GorathSelection& selection);
    /// Asks for a new name; `finished` runs once it is taken, or the popup is closed.
    void ShowRenamePopup(const std::string& oldName, Action<> finished = {});
    /// Slides the two top bars in, or out.
    void SetTweenContainers(bool isIntro, float duration);

    // The reward sequence.
    /// `rewards` are the profile's pending ones; `callback` runs when the whole sequence has ended.
    void StartCelebrationSequence(const Rewards& rewards, Action<> callback = {});
    void CountUpRewards(ActionQueue& queue, const RewardBranch& branch);
    /// Fetches the tournament again once it has ended, or once a while has passed.
    void CheckForEndDateEvents();

    // The hero area and its charges.
    void SetGorathSelector(Action<> callback);
    void PurchaseManarCharges(GameCurrencyConstants currencytype, int price);
    void PurchasePowerCharges(GameCurrencyConstants currencytype, int price);
    void ResetManaChargeTimer();
    void ResetGorathPowerTimer();
    /// The rewarded video's answer: claims the box when the player has watched it through.
    void OnVideoWatched(bool userRewarded);

    // What the player has unlocked.
    void SetTutorialElements(ActionQueue& queue);
    /// Adds at most one hint about something the player can do now.
    void ShowAvailableItemsPopups(ActionQueue& queue);
    /// Adds the change log, the rating and the social login, each when it is due.
    void ShowUserPopups(ActionQueue& queue);
    void AnimateChargeSpriteIcon(SpriteWidget* icon, float duration, Action<> callback);

    Ref<GameObject> fancyBackgroundHolder;
    Ref<TextureWidget> _profilePicture;
    Ref<GameObject> _profileButtonNotification;
    Ref<SpriteWidget> _notificationBadgeProfile;
    Ref<AnimatedNumberLabel> _coinsAmountLabelTutorial;
    Ref<SpriteWidget> _backgroundSpriteTutorial;
    /// The currency icons, which the screen leaves as the template has them.
    Ref<SpriteWidget> _coinIconTutorial;
    Ref<AnimatedNumberLabel> _coinsAmountLabel;
    Ref<AnimatedNumberLabel> _tokensAmountLabel;
    Ref<SpriteWidget> _backgroundSprite;
    Ref<SpriteWidget> _coinIcon, _tokenIcon;
    Ref<Label> _levelLabel;
    Ref<SpriteWidget> _levelParagonIcon;
    Ref<Label> _nameLabel;
    Ref<GameObject> _blocker;
    Ref<GameObject> _shopButton, _shopButton2;
    Ref<GameObject> _settingsButton, _profileButton, _renameButton;
    Ref<GameObject> _renameHolder;
    /// The boosters' icons, left as the template has them too.
    Ref<SpriteWidget> _bpBoosterSprite;
    Ref<AnimatedNumberLabel> _bpBoosterLabel;
    Ref<SpriteWidget> _xpBoosterSprite;
    Ref<AnimatedNumberLabel> _xpBoosterLabel;
    Ref<GameObject> _currencyHolder;
    Ref<GameObject> _currencyHolderTutorial;
    Ref<WidgetTween> twentopLeft, twentopRight;
    float tweenDurations = 0.35f;

    /// The main menu's popup that is open, or none.
    Ref<FrontScreenPopup> lastPopUp;
    /// Ends the hint of the moment while its highlight is up: takes the highlight down and lets
    /// the menu's sequence go on.
    Action<bool> hintClose;
    StopFunction _manaChargeStopper;
    StopFunction _gorathPowerStopper;
    bool _isIntro = true;
    Ref<RegularFrontScreenUI> _regular;
    /// The hero selection while it is open.
    Ref<UIGorathSelectorController> _selector;
    ActionQueue celebrationQueue;
    /// While the wait before a prompt holds the blocker up.
    bool isPromptDue = false;
    bool _upgradesPurchaseAvailable = false;
    static constexpr float CHARGES_ANIMATION_DURATION = 1;
    Ref<QuitPopup> quitPopup;

private:
    void Play();
    void OpenGorathSelection();
    void CloseGorathSelection();
    /// Its choices are sent when it closes, and given up when the service refuses them.
    void OpenSkillTree();
    /// Whatever is bought there is celebrated while it stays open.
    /// Queues the question for a name, for a player past the tutorial who has none yet.
    void AskForFirstName(ActionQueue& queue);
    void OpenDeck();
    void OpenShop();
    /// The side button that slides out while its popup is open, if the popup has one.
    Ref<PositionTween> SideButtonTweenOf(const FrontScreenPopup& popup) const;
    void OpenProfile();
    void PlayMysteryBoxVideo();
    void ClaimVideoBundle();
    /// A tap on a charge button: opens its panel, or closes it and sends what was bought.
    void ToggleChargePanel(ConsumableConstants kind);
    void PurchaseCharge(ConsumableConstants kind, GameCurrencyConstants currency);
    void SendChargeBatch(ConsumableConstants kind);
    /// Once: whether the player wants notifications.
    void AskForNotifications(ActionQueue& queue);
    void ResetChargeTimer(ConsumableConstants kind);
    /// The steps of one whole sequence.
    void RunCelebrationSequence(const Rewards& rewards, const Action<>& callback,
                                const Action<>& next);
    /// Without `watchEndDate`, only the refresh time counts.
    void CheckForEndDateEvents(bool watchEndDate);
    void AppendCelebration(ActionQueue& queue, const Rewards& rewards, int source);
    void CountUpLabel(ActionQueue& queue, AnimatedNumberLabel* label, int amount,
                      SpriteWidget* background, bool withSound);
    /// The popups of what has just been unlocked: the hero's power, mana, and the profile.
    void AppendUnlockSteps(ActionQueue& queue, bool power, bool mana, bool profile);
    /// Flies the charge into its button; on closing, its counter counts up to the stock as the
    /// button glows, and then `next` runs.
    void ShowChargeUnlock(ConsumableConstants kind, Action<> next);
    /// Behind a bare blocker, after a short wait.
    void AfterPromptDelay(Action<> then);
    /// Lifts the button above a shade until it is tapped; its own action runs, then `next`.
    void HighlightButton(GameObject* button, Action<> next);
    /// Takes down the hint's highlight, if one is up, and with `carryOn` lets the menu's sequence
    /// go on: a way out of the menu other than the highlighted button must not leave its shade over
    /// the next screen.
    void CloseHint(bool carryOn = true);
    /// The free box of the hint: claimed, then celebrated in a sequence of its own.
    void ClaimFreeBox(Action<> next);
};

}  // namespace gorath
