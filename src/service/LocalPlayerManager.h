#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "foundation/singletons/GameManagerComponent.h"
#include "gamedata/shop/ShopProducts.h"
#include "platform/purchases/Purchase.h"
#include "service/IServerAdapter.h"
#include "service/model/LocalPlayer.h"

namespace gorath {

struct GameResults;
class IAPManager;

/// Owns the player's profile and carries out the player's actions on the game service.
///
/// A successful action installs a new `Model`, and any other result changes nothing; either way the
/// callback then gets the result and the current model. With nothing to send, it gets `Success`
/// before the action returns.
///
/// The model lags behind the service by exactly its pending rewards, so that the menus can count
/// them up. A price is booked as a negative reward, and leaves the wallet with the rest.
class LocalPlayerManager : public GameManagerComponent<LocalPlayer> {
public:
    using Currency = GameCurrencyConstants;
    using SkinChoices = OrderedMap<const GorathData*, const GorathSkinData*>;

    LocalPlayerManager();
    ~LocalPlayerManager() override;

    void SetGameData(std::shared_ptr<gorath::GameData> data) override;
    void SetServer(std::shared_ptr<IServerAdapter> adapter) override;
    /// Takes a model fresh from the service, and holds back from it all that is pending.
    void SetModel(std::shared_ptr<LocalPlayer> model) override;
    /// Lets the model catch up with the service. Copy `Model->Rewards` first to celebrate them.
    void AddAndClearReward();

    /// The selected hero's whole deck, whatever is deselected.
    std::vector<int> GetSelectedUnitsIDs() const;
    std::vector<int> GetSelectedSpellsIDs() const;

    // Loading
    void LoadUser(PlayerCallback callback = {});
    void UpdateTournament(PlayerCallback callback = {});
    /// These two answer from the model while their board is fresh or being fetched.
    void GetGlobalLeaderBoard(PlayerCallback callback = {});
    void GetLocalLeaderBoard(PlayerCallback callback = {});

    // Matches
    void StartGame(const AncientUnit& ancient, PlayerCallback callback = {});
    void UseConsumable(ConsumableConstants consumable, PlayerCallback callback = {});
    void FinishGame(const GameResults& results, PlayerCallback callback = {});
    void DoubleUpGameOverRewards(const Guid& gameID, PlayerCallback callback = {});

    // Charges are bought a tap at a time out of the model's wallet, and sent in one batch. A batch
    // that the service refuses goes back: out of the stock, and its price into the wallet.
    void IncrementManaChargeLocaly(Currency currencyType);
    void IncrementGorathPowerLocaly(Currency currencyType);
    void PurchaseLocalManaCharges(Currency currencyType, PlayerCallback callback = {});
    void PurhcaseLocalPowerCharges(Currency currencyType, PlayerCallback callback = {});
    void PurchaseManaCharges(int amountGiven, Currency currencyType, PlayerCallback callback = {});
    void PurchasePowerCharges(int amountGiven, Currency currencyType, PlayerCallback callback = {});

    // Purchases with game currency. Checking that the player can afford them is up to the caller.
    void PurchaseGorath(const GorathData& gorathData, Currency currencyType,
                        PlayerCallback callback = {});
    void PurchaseOutfit(const GorathData& gorathData, const GorathSkinData& skindata,
                        Currency currencyType, PlayerCallback callback = {});
    void PurchaseIslandUnlock(const GorathData& gorathData, const GorathSkinData& skindata,
                              Currency currencyType, PlayerCallback callback = {});
    void PurchaseUpgrades(UpgradeablesConstants upgrade, Currency currencyType,
                          PlayerCallback callback = {});
    void PurchaseBundle(const PurchasebleBundlePack& bundle, Currency currencyType,
                        PlayerCallback callback = {});
    void PurchaseAncientTreasure(const MysteryBoxShopBundle& bundle, Currency currencyType,
                                 PlayerCallback callback = {});
    void PurchaseAncientUpgrade(const AncientUnitSelection& ancientUnitSelection,
                                PlayerCallback callback = {});

    // Claims
    void WatchVideoBundle(const VideoBundlePack& bundle, PlayerCallback callback = {});
    /// A second claim is answered at once with `Failure` and no model.
    void ClaimOneTime(const std::string& code, PlayerCallback callback = {});
    void ClaimDailyChallengeReward(bool withVideo, PlayerCallback callback = {});

    // The player's choices
    void SelectGorath(const GorathData& gorathData, PlayerCallback callback = {});
    /// Passes over heroes and skins that the player does not own.
    void SelectOutfits(const SkinChoices& skins, PlayerCallback callback = {});
    /// Edits the model only; the edit is lost if another reply arrives before it is saved.
    void SelectSkillOption(int index, int selection);
    void SaveSelectedSkills(const GorathSelection& selectedGorath,
                            const std::vector<int>& skillSelections, PlayerCallback callback = {});
    void SaveDeselectedUnitsAndSpells(const GorathSelection& selectedGorath,
                                      PlayerCallback callback = {});
    void AddSeenTip(const std::string& tip, PlayerCallback callback = {});
    void UpdateName(const std::string& name, PlayerCallback callback = {});
    void UpdateFacebookFriends(const std::vector<std::string>& friends,
                               PlayerCallback callback = {});

    // The store
    void InitializeInAps(Action<const DownloadResult&> callback = {});
    void FetchProducts(Action<const DownloadResult&, const ShopProducts&> callback,
                       bool bypass = false);
    void Purchase(const std::shared_ptr<ShopProducts::IShopProduct>& shopitem,
                  PlayerCallback callback = {});
    void ResolveUnfinishedPurchases(Action<const std::shared_ptr<LocalPlayer>&> callback = {});
    std::vector<gorath::Purchase> UnfinishedPurchases() const;
    void ClearUnfinishedPurchasesFromDisk();

    // The device
    /// `done` is told whether this call signed the player in.
    void LogInToGooglePlayGames(Action<bool> done = {});
    void LogOutOfGooglePlayGames();
    void UpdateAllGooglePlayAchievements() const;
    /// Replaces the reminders of the tournament's end and of the daily challenge.
    void ManageLocalNotifications() const;

    // For developers
    void GetCheatGold(int amount, PlayerCallback callback = {});
    void GetCheatSkinTokens(int amount, PlayerCallback callback = {});
    void GetCheatBattlePoints(int amount, PlayerCallback callback = {});
    void GetCheatXpBooster(int amount, PlayerCallback callback = {});
    void GetCheatBattlePointBooster(int amount, PlayerCallback callback = {});
    /// Climbs that many levels.
    void AddCheatLevel(int level, PlayerCallback callback = {});
    /// Also skips the tutorial for players. Nothing of the old model is carried over.
    void SetCheatTutorialStep(int step, PlayerCallback callback = {});

    void FireOnLevelChanged();
    void FireOnCurrencyChanged();
    void FireOnBattlePointsChanged();
    void FireOnGorathSelectionChanged();
    void FireOnAncientPropertiesChanged();
    void FireOnSkillAmountChanged();
    void FireOnTournamentChanged();
    void FireOnGlobalLeaderBoardChanged();
    void FireOnLocalLeaderBoardChanged();
    void FireOnDailyChallengeChanged();
    void FireOnMaximumUpgradeChanged();
    void FireOnCurrentUpgradeChanged();
    void FireOnConsumableAmountChanged();
    void FireOnProductListChanged();
    void FireOnNameChanged();

    Event<const PlayerLevels&> OnLevelChanged;
    Event<const OrderedMap<Currency, int>&> OnCurrencyChanged;
    Event<int> OnBattlePointsChanged;
    Event<const std::shared_ptr<GorathSelection>&> OnGorathSelectionChanged;
    Event<const OrderedMap<const AncientUnit*, AncientUnitSelection>&> OnAncientPropertiesChanged;
    Event<int> OnSkillAmountChanged;
    Event<const Tournament&> OnTournamentChanged;
    Event<const LeaderBoard&> OnGlobalLeaderBoardChanged;
    Event<const LeaderBoard&> OnLocalLeaderBoardChanged;
    Event<const DailyChallenge&> OnDailyChallengeChanged;
    Event<const OrderedMap<UpgradeablesConstants, int>&> OnMaximumUpgradeChanged;
    Event<const OrderedMap<UpgradeablesConstants, int>&> OnCurrentUpgradeChanged;
    Event<const OrderedMap<ConsumableConstants, int>&> OnConsumableAmountChanged;
    Event<const ShopProducts&, const std::vector<gorath::Purchase>&> OnProductListChanged;
    Event<const std::string&> OnNameChanged;

    /// The selected hero has edits that are not yet sent.
    bool SkillSetChanged = false;
    bool UnitAndSpellDeselectionChanged = false;
    /// Charges that were tapped for and are not yet sent.
    int UnpurchasedManaCharges = 0;
    int UnpurhcasedGorathPower = 0;

private:
    /// The handler of a service reply. On success it runs `beforeInstall`, installs the player and
    /// runs `followUp`; then it answers the caller.
    PlayerCallback Reply(PlayerCallback callback, Action<> followUp = {},
                         Action<> beforeInstall = {});
    void Answer(const PlayerCallback& callback,
                const DownloadResult& result = DownloadResult::Success) const;
    LeaderBoardCallback LeaderBoardReply(LeaderBoard LocalPlayer::* board, DateTime& refreshTime,
                                         Action<> announce, PlayerCallback callback);

    void RecomputeLevels(LocalPlayer& player) const;
    void AnnounceGains(const RewardBranch& total);
    int CurrentLevel() const;
    int SkinsBought() const;

    /// Takes what the service has already applied off the model, and makes it pending.
    void HoldBack(std::shared_ptr<RewardItem> item);
    void BookPurchase(const std::string& sink, const std::string& description, Currency currency,
                      int price);
    int ChargePrice(ConsumableConstants kind, Currency currency) const;
    void IncrementCharge(ConsumableConstants kind, int& unsent, Currency currency);
    void SendCharges(ConsumableConstants kind, int& unsent, Currency currency,
                     PlayerCallback callback);
    PlayerCallback ChargesReply(ConsumableConstants kind, int amount, Currency currency,
                                PlayerCallback callback);

    /// In the service's time; a board is not fetched again before then.
    DateTime globalLeaderBoardRefresh;
    DateTime localLeaderBoardRefresh;
    std::unique_ptr<IAPManager> inAppManager;
};

}  // namespace gorath
