/*
 * Declares the online implementation of the server interface: an operation takes a callback, and
 * its result usually arrives later as a DownloadResult with a converted model. Most operations
 * that change the player share one private path, from Post through PostNamed to the handler that
 * PlayerReply makes, and that path also keeps the last player record. Pending handlers share
 * ownership of the object, so it has to be created through a shared_ptr and may outlive its
 * owner's reference until the replies are in. ServerTime and GetNotificationSubscriptionServer
 * return their answers directly.
 */
#pragma once

#include <optional>

#include "service/IServerAdapter.h"
#include "service/records/PlayerResponse.h"

namespace gorath {

// A forward declaration is enough, since this class only holds a shared_ptr to the transport.
class HttpAdapter;

/// The game service over HTTP: each operation is one request, whose reply is converted into the
/// client's models.
class ServerAdapter final : public IServerAdapter,
                            public std::enable_shared_from_this<ServerAdapter> {
public:
    // The adapter must not be null, as the operations use it without checking.
    explicit ServerAdapter(std::shared_ptr<HttpAdapter> adapter);

    DateTime ServerTime() const override;
    void SetTestDownloadResult(const DownloadResult& result) override;

    void Authenticate(Action<bool, VexloAuthError> handler) override;
    void DetachFacebook(Action<> callback) override;
    // After a failure the callback still receives game data, namely those already in use, so the
    // result has to be checked and not the pointer.
    void GetGameSettings(GameDataCallback callback) override;
    void GetPlayerInfo(PlayerCallback callback) override;
    void RequestIAPProducts(const std::string& deviceId, ProductsCallback callback) override;
    std::shared_ptr<INotificationSubscriptionServer> GetNotificationSubscriptionServer() override;

    void GetAiInfo(AiCallback callback) override;
    void StartMatch(int AncientUnitId, PlayerCallback callback) override;
    void ConsumableUsed(ConsumableConstants consumable, PlayerCallback callback) override;
    // Both reports are sent to the service, but the outcome told to attribution is the local one's
    // GameState.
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
    void ClaimDailyChallengeReward(bool withideo, PlayerCallback callback) override;

    void SelectGorath(int gorathId, PlayerCallback callback) override;
    void SelectOutfits(const OrderedMap<int, int>& skinSelects, PlayerCallback callback) override;
    // The position in skillSelections is the row, so the order matters and a row in the middle
    // cannot be left out.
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
    void AddCheatExperience(int experienceAmount, PlayerCallback callback) override;
    // This grant and the two boosters after it are answered with Failure whatever the amount.
    void AddCheatBattlePoints(int amount, PlayerCallback callback) override;
    void AddCheatExperienceBooster(int amount, PlayerCallback callback) override;
    void AddCheatBattlePointBooster(int amount, PlayerCallback callback) override;
    void SetTutorial(int step, PlayerCallback callback) override;

private:
    using PlayerHandler = Action<const DownloadResult&, const dto::Common::PlayerResponse*>;

    // The private templates are defined in the .cpp, which works as long as they are used only
    // there.
    template <class Body>
    void Post(const char* path, const Body& body, PlayerCallback callback);
    /// Sends the request under its name, which a repeat from a Retry button keeps.
    template <class Body>
    void PostNamed(const char* path, const Body& body, PlayerHandler onReply);
    // Makes the last stage of a player request. Whatever needs the old _player must run before the
    // returned handler is invoked, because that handler replaces it.
    PlayerHandler PlayerReply(PlayerCallback callback);
    void GetLeaderBoard(const char* path, const std::optional<std::string>& country,
                        LeaderBoardCallback callback);
    // Takes charge of answering the callback. Parsing is asynchronous, so do not count on the new
    // data being in place when this returns.
    void InstallDesignData(const std::string& text, GameDataCallback callback);

    std::shared_ptr<HttpAdapter> adapter;
    /// The last reply, against which a match's progress is measured. Empty after a failed one.
    std::optional<dto::Common::PlayerResponse> _player = dto::Common::PlayerResponse{};
};

}  // namespace gorath
