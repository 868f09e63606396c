#pragma once

#include <string_view>

#include "service/IServerAdapter.h"

namespace gorath {

class OfflineRules;
class OfflineLeaderBoard;
namespace dto::Common {
enum class RewardType;
}

/// The game service on the device, so that the whole game runs without a server. The player is
/// kept in memory only, and shared by every instance.
///
/// Calls take their turn and last half a second each, so that the menus meet the same waits as
/// online. A call that fails leaves the player as it found them.
class DummyServerAdapter final : public IServerAdapter,
                                 public std::enable_shared_from_this<DummyServerAdapter> {
public:
    /// The service's own state, as the last call has left it.
    static OfflineRules& rules();
    /// True while a call is under way. A call works on a copy of the state and puts its copy back
    /// when it ends, so whoever changes `rules()` directly waits until this is false.
    static bool HasCallsUnderWay();

    /// Moves the service's clock on, once the calls under way have ended: for developers who
    /// would see what the passing of time brings.
    static void PassTime(TimeSpan span);
    /// For tests of lost replies: the next call is carried out, and answered `TimedOut`.
    static void LoseNextAnswer();

    DummyServerAdapter();

    DateTime ServerTime() const override;

    void Authenticate(Action<bool, VexloAuthError> handler) override;
    void DetachFacebook(Action<> callback) override;
    void GetGameSettings(GameDataCallback callback) override;
    void GetPlayerInfo(PlayerCallback callback) override;
    void RequestIAPProducts(const std::string& deviceId, ProductsCallback callback) override;
    std::shared_ptr<INotificationSubscriptionServer> GetNotificationSubscriptionServer() override;

    void GetAiInfo(AiCallback callback) override;
    void StartMatch(int AncientUnitId, PlayerCallback callback) override;
    void ConsumableUsed(ConsumableConstants consumable, PlayerCallback callback) override;
    void FinishMatch(const Guid& MatchId, const dto::CoreGame::CoreGamePlayerReport& local,
                     const dto::CoreGame::CoreGamePlayerReport& remote,
                     PlayerCallback callback) override;
    void DoubleUpGameOver(const Guid& gameID, PlayerCallback callback) override;

    void PurchaseGorath(int gorathId, GameCurrencyConstants currencyType,
                        PlayerCallback callback) override;
    void PurchaseOutfit(int gorathId, int skinId, GameCurrencyConstants currencyType,
                        PlayerCallback callback) override;
    void PurchaseIsland(int gorathId, int skinId, GameCurrencyConstants currencyType,
                        PlayerCallback callback) override;
    void PurchaseBundle(int bundleId, GameCurrencyConstants currencyType,
                        PlayerCallback callback) override;
    void PurchaseAncientBox(const std::string& product, GameCurrencyConstants currencyType,
                            PlayerCallback callback) override;
    void PurchaseAncientUpgrade(int ancientId, PlayerCallback callback) override;
    void PurchaseManaCharges(int amount, GameCurrencyConstants currencyType,
                             PlayerCallback callback) override;
    void PurchasePowerCharges(int amount, GameCurrencyConstants currencyType,
                              PlayerCallback callback) override;
    void Upgrade(GameCurrencyConstants currencyType, UpgradeablesConstants upgrade,
                 PlayerCallback callback) override;
    void CreditStorePurchase(const Purchase& purchase, PlayerCallback callback) override;

    void WatchVideoBundle(int bundleId, PlayerCallback callback) override;
    void ClaimOneTime(const std::string& code, PlayerCallback callback) override;
    void ClaimDailyChallengeReward(bool withVideo, PlayerCallback callback) override;

    void SelectGorath(int gorathId, PlayerCallback callback) override;
    void SelectOutfits(const OrderedMap<int, int>& skinSelects, PlayerCallback callback) override;
    void SelectSkills(int gorathId, const std::vector<int>& skillSelections,
                      PlayerCallback callback) override;
    void DeSelectUnitsAndSpells(int gorathId, const std::set<int>& unitDeselections,
                                const std::set<int>& spellDeselections,
                                PlayerCallback callback) override;
    void AddSeenTip(const std::string& tip, PlayerCallback callback) override;
    void UpdateName(const std::string& name, PlayerCallback callback) override;
    void UpdateFacebookFriends(const std::vector<std::string>& facebookFriendIds,
                               PlayerCallback callback) override;

    void GetGlobalLeaderBoard(LeaderBoardCallback callback) override;
    void GetCountryLeaderBoard(const std::string& country, LeaderBoardCallback callback) override;

    void AddCheatGold(int amount, PlayerCallback callback) override;
    void AddCheatSkinTokens(int amount, PlayerCallback callback) override;
    void AddCheatExperience(int amount, PlayerCallback callback) override;
    void AddCheatBattlePoints(int amount, PlayerCallback callback) override;
    void AddCheatExperienceBooster(int amount, PlayerCallback callback) override;
    void AddCheatBattlePointBooster(int amount, PlayerCallback callback) override;
    void SetTutorial(int step, PlayerCallback callback) override;

private:
    /// Runs on a worker, and may throw.
    using Rule = Action<OfflineRules&>;
    using Completion = Action<const DownloadResult&>;

    void DelayCall(Rule process, Completion onComplete);
    /// A call that is answered with the player, and with the rewards that it alone has granted.
    /// `kind` names the request where the log line does not.
    void PlayerCall(std::string_view logLine, Rule rule, PlayerCallback callback,
                    std::string_view kind = {});
    void AnswerWithPlayer(const DownloadResult& result, const PlayerCallback& callback) const;
    void LeaderBoardCall(OfflineLeaderBoard OfflineRules::* board, LeaderBoardCallback callback);
    void Grant(std::string_view logLine, dto::Common::RewardType type, int amount,
               PlayerCallback callback);
    /// Wins that many tutorial matches for a new player, and marks their tips as seen.
    void ReplayTutorial(int matches, Action<> onDone);
};

}  // namespace gorath
