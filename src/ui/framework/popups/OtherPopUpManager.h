#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "base/time/DateTime.h"
#include "foundation/flow/ActionQueue.h"
#include "gamedata/shop/ShopProducts.h"
#include "ui/framework/popups/PopupAction.h"
#include "ui/framework/root/GlobalModuleManager.h"
#include "ui/framework/root/TurnQueue.h"
#include "ui/framework/widgets/HighlightIndicator.h"

namespace gorath {

enum class ConsentPopupSource;
struct DailyChallenge;
struct MysteryBoxShopBundle;
class FadeBackground;
class Popup;
class QuitPopup;
struct TournamentRewardItem;
class UIInputBlocker;
struct AncientUnitSelection;

/// Opens every popup, and covers the interface while the game waits or changes scene.
///
/// An action that is "wrapped" follows the close protocol: the blocker goes up with the tap and
/// stays until the action calls the close operation. Every action and callback is optional.
class OtherPopUpManager {
public:
    OtherPopUpManager(GameObject* anchor, GlobalModuleManager& modules)
        : popUpParent(anchor), modules(modules) {}

    void Preload();
    /// Drops the waiting popups, and with `clearSpecial` the blocker and the fade as well.
    void ClearStack(bool clearSpecial);

    /// Requests are not counted: one `false` undoes any number of `true`.
    void ActivateBlocker(bool state, bool displaySpinner = true, bool displayBackground = true,
                         Action<> clickAction = {});
    /// Covers the screen, after any fade before it. `onFullyFaded` gets the operation that
    /// uncovers.
    void FadeUI(float fadeduration, Action<Action<>> onFullyFaded, Color color = {0, 0, 0, 0},
                Action<> OnFadeotFinished = {}, const std::string& message = {});
    /// Whether the blocker or a fade is up, and the back key therefore ignored.
    bool isBlocking() const { return !blockersActive.empty(); }

    /// Wraps an action. An empty one closes at once, without the blocker.
    PopupAction ActionWrapper(PopupAction closeAction);
    /// Runs `item`, which opens a popup, once the queued popups before it have been answered.
    void QueueAction(Action<> item);
    /// The hide action of a queued popup: wrapped, and followed by the next in the queue.
    PopupAction GetNextFromQueueAction(PopupAction closeAction);

    // The factories. They wrap their actions unless they say otherwise.

    /// Queued. It takes the blocker down, so that it can be answered.
    void CreateErrorPopUp(const std::string& title, const std::string& message,
                          const std::string& hideText, PopupAction hideAction = {},
                          const std::string& errorCode = {});
    void CreateOkPopUp(const std::string& title, const std::string& message,
                       const std::string& hideText, PopupAction hideAction = {});
    void CreateConfirmationPopUp(const std::string& title, const std::string& message,
                                 const std::string& yes, const std::string& no,
                                 PopupAction yesAction, PopupAction noAction);
    Ref<QuitPopup> CreateQuitPopUp(PopupAction hideAction = {});
    void CreateConfirmSkipTutorialPopUp(PopupAction yesAction, PopupAction noAction);
    /// Not wrapped.
    void CreateUpdateTheAppPopUp(PopupAction hideAction);
    /// Not wrapped.
    void CreateNotificationsPopup(PopupAction yesAction, PopupAction noAction);
    /// The age gate of the first start. Not wrapped: it has no hide action, and `loadCallback`
    /// runs once the age, and the consent that may follow it, are answered.
    void CreateAgeGatePopup(Action<> loadCallback);
    /// Not wrapped.
    void CreateConsentPopup(PopupAction hideAction, ConsentPopupSource source);
    // The tutorial's invitations: a message with an action button beside the close button. An
    // empty action closes the popup.
    void CreateTutorialFBLoginPopup(const std::string& title, const std::string& message,
                                    const std::string& loginText, const std::string& closeText,
                                    PopupAction LoginAction, PopupAction hideAction);
    void CreateRateAppPopup(const std::string& title, const std::string& message,
                            const std::string& rateText, const std::string& closeText,
                            PopupAction rateAppAction, PopupAction hideAction);
    void CreateTutorialLikeFacebookPagePopup(const std::string& title, const std::string& message,
                                             const std::string& likeText,
                                             const std::string& closeText, PopupAction likeAction,
                                             PopupAction hideAction);
    void CreateTutorialGorathUnlockPopup(const std::string& title, const std::string& message,
                                         const std::string& buttonText,
                                         const std::string& closeText, PopupAction openScreenAction,
                                         PopupAction hideAction);
    // The tutorial's unlocks. The charge popups close themselves, through their hide action, once
    // what they show has flown into `icon`, which stays hidden until then.
    void CreateProfilePopup(const std::string& title, const std::string& message,
                            const std::string& closeText, GameObject* icon, PopupAction hideAction);
    void CreatePowerChargesPopup(const std::string& title, const std::string& message,
                                 const std::string& closeText, GameObject* icon,
                                 PopupAction hideAction);
    void CreateManaChargesPopup(const std::string& title, const std::string& message,
                                const std::string& closeText, GameObject* icon,
                                PopupAction hideAction);
    void CreateTutorialAncientUnitUnlockPopup(const std::string& title, const std::string& message,
                                              const std::string& closeText, PopupAction hideAction);
    /// Lifts `objectsToShow` above a shade, with an arrow for each of `objectsToIndicate`. The
    /// function returned puts them back where they were, and gives them.
    std::function<std::vector<Ref<Transform>>()> CreateTutorialHighlightPopup(
        const std::vector<Ref<Transform>>& objectsToShow,
        const std::vector<HighlightIndicator::IndicatorData>& objectsToIndicate);
    void CreateConfirmPurchase(const std::string& productName, int price,
                               GameCurrencyConstants currency, PopupAction yesAction,
                               PopupAction noAction);
    /// Each action gets the popup's close operation; the caller claims.
    void CreateDailyChallengePopup(const DailyChallenge& dailyChallenge, PopupAction claim,
                                   PopupAction claimWithDouble);
    /// The testers' popup; `celebrate` runs the main menu's celebration once it has sent its
    /// grants.
    void CreateMetaTestPopup(Action<> celebrate);
    void CreateNotEnoughPopup(int amount, GameCurrencyConstants currency,
                              const ShopProducts::CurrencyPack& pack, PopupAction yesAction,
                              PopupAction noAction);
    /// The shop. `ClaimMysteryBox` celebrates and applies what each purchase in it brings.
    void CreateShopPopup(Action<> ClaimMysteryBox, PopupAction hideAction = {});
    /// What a box of the shop may hold; `boxIcon` is the picture of its kind. The shop row that
    /// pairs the two is the shop screen's own record, which the framework does not know, so the
    /// row hands over its box and its icon.
    void CreateMysteryBoxRewardsPopup(const MysteryBoxShopBundle& bundle,
                                      const std::string& boxIcon, PopupAction okAction = {});

    // The main menu's own popups.

    void CreateSettingsPopup(PopupAction hideAction);
    /// `claimAction` starts the menu's reward sequence, after a claim or purchase in the popup.
    void CreateProfilePopup(Action<> claimAction, PopupAction hideAction);
    /// `characterLimits` holds the shortest and the longest name. `yesAction` gets the close
    /// operation and the name, which is clean by then; the blocker stays up until it closes.
    void CreateNamePopup(const std::string& name, Vector2 characterLimits,
                         Action<Action<>, std::string> yesAction, PopupAction hideAction);
    void CreateWelcomePopup(PopupAction hideAction);
    /// A notice whose one button runs `okAction` with the close operation.
    void CreateUpgradesClaimPopup(const std::string& title, const std::string& message,
                                  const std::string& okText, PopupAction okAction);
    /// Queued. It answers itself once `endTime` has passed on the service's clock.
    void CreateGameInProgress(DateTime endTime, PopupAction hideAction);
    /// The leaderboards, opened on the weekly tournament.
    void CreateTournamentPopup(PopupAction hideAction);
    void CreateTournamentStartPopup(const std::string& title, const std::string& message,
                                    const std::string& closeBtnMessage, PopupAction hideAction);
    /// `rewardItem` is the placement that the player finished in.
    void CreateTournamentEndPopup(const std::string& title, const std::string& message,
                                  const std::string& closeBtnMessage,
                                  const std::shared_ptr<TournamentRewardItem>& rewardItem,
                                  PopupAction hideAction);

    /// The selected hero's skill tree. Its choices are kept in the profile; `hideAction` sends
    /// them.
    void CreateSkillTreePopup(PopupAction hideAction);
    /// The deck. `celebrate` runs the main menu's celebration of pending rewards.
    void CreateUnitOrSpellSelectPopup(Action<> onCelebration, PopupAction hideAction);
    /// `upgradeAction` gets the celebration, to play once the upgrade is bought.
    void CreateUpgradeAncientPopup(const AncientUnitSelection& selection, PopupAction upgradeAction,
                                   PopupAction hideAction);
    void CreateAncientUnlockPopup(const std::string& title, const std::string& message,
                                  const std::string& buttonText, PopupAction hideAction);
    void CreateMysteryBoxClaimPopup(const std::string& title, const std::string& message,
                                    const std::string& buttonText, PopupAction hideAction);

    /// The first step of every purchase with game currency. `callback` gets true when the player
    /// can pay, and false once a shortfall has been made up in the store. `cancelCallback` runs
    /// when the player declines that, or no pack would do. Neither runs while the store has failed
    /// or owes an earlier purchase.
    void ValidateIfNotEnoughCurrency(int price, GameCurrencyConstants currencytype,
                                     Action<bool> callback, Action<> cancelCallback = {});
    /// The end of that step: offers the first pack that covers `shortfall`, or says that none does.
    void OfferTopUp(const ShopProducts& products, int shortfall, GameCurrencyConstants currency,
                    Action<> bought, Action<> cancel);
    /// The second step: buys at once when `valid`, and otherwise asks first.
    void ConfirmPurchaseWrapper(bool valid, const std::string& productName, int price,
                                GameCurrencyConstants currencyType, Action<> purchase,
                                Action<> cancel = {});

private:
    /// The one popup of that class and template, ready to be shown.
    template <class T>
    Ref<T> Get(std::string_view templateName = {}) {
        return modules.CreateGlobalModule<T>(popUpParent, templateName);
    }
    void EnsureBlocker();
    void EnsureFade();

    Ref<GameObject> popUpParent;
    GlobalModuleManager& modules;
    TurnQueue popUpQueue;
    /// The popup whose turn it is, until it is answered. Each queued factory sets it.
    Ref<Popup> unanswered;
    Ref<UIInputBlocker> blocker;
    Ref<FadeBackground> fadebg;
    std::set<const UIModule*> blockersActive;
    static constexpr std::array<std::string_view, 7> preload{"NotEnoughCurrencyPopup",
                                                             "SettingsPopup",
                                                             "SkillTreePopup",
                                                             "UnitOrSpellSelectPopup",
                                                             "ShopPopup",
                                                             "TournamentPopup",
                                                             "ProfilePopup"};
    ActionQueue fadeQueue;
};

}  // namespace gorath
