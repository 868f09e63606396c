/*
 * Turns the game's operations into requests on the shared HTTP adapter and hands the replies back
 * as client models. Most operations that change the player fill a request record and go through
 * Post, which names the request and wraps the callback so that the reply refreshes the remembered
 * player record before the caller hears of it. The AI and leaderboard reads go straight to the
 * adapter's GET helpers and leave that record alone. Player and leaderboard replies are converted
 * with whatever game data is installed when they arrive, so GetGameSettings belongs before them.
 */
#include "service/online/ServerAdapter.h"

#include "base/Log.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/StaticDataManager.h"
#include "platform/notifications/NotificationSubscriptionServer.h"
#include "platform/purchases/Product.h"
#include "platform/purchases/Purchase.h"
#include "service/CurrentAbPercentages.h"
#include "service/RequestIds.h"
#include "service/model/LocalPlayer.h"
#include "service/online/HttpAdapter.h"
#include "service/online/MatchAttribution.h"
#include "service/records/AdminRequests.h"
#include "service/records/CoreGameRequests.h"
#include "service/records/FakePlayerResponse.h"
#include "service/records/GorathRequests.h"
#include "service/records/LeaderboardResponse.h"
#include "service/records/PlayerRequests.h"
#include "service/records/PurchaseRequests.h"

namespace gorath {
namespace {

using GorathExtensions::CombinedSkinId;
using GorathExtensions::Convert;
using Flags = HttpAdapter::RequestFlags;

// Nothing is put between address and path, so SERVER_URL has to end with the slash that paths such
// as "api/player/info" do not begin with.
std::string Url(const char* path) {
    return Globals::serverSettings().SERVER_URL + path;
}

/// For the grants that the service has no request for: they are refused, since answering
/// `Success` would tell the developer of a grant that never happened.
void Decline(const PlayerCallback& callback) {
    // The callback runs before the cheat call returns, and it gets a fresh LocalPlayer rather than
    // a null one.
    SafeInvoke(callback, DownloadResult::Failure, std::make_shared<LocalPlayer>());
}

}  // namespace

ServerAdapter::ServerAdapter(std::shared_ptr<HttpAdapter> adapter) : adapter(std::move(adapter)) {
    // A default read model stands in until design data arrive, because the reply handlers
    // dereference Gamedata() without a check.
    SetGamedata(std::make_shared<GameData>());
}

DateTime ServerAdapter::ServerTime() const {
    return adapter->ServerTime();
}

// Both the base class and the HTTP adapter are told. The adapter is the one that then answers
// requests with this result; the declined cheats send no request and keep answering Failure.
void ServerAdapter::SetTestDownloadResult(const DownloadResult& result) {
    IServerAdapter::SetTestDownloadResult(result);
    adapter->TestDownloadResult = result;
}

// PlayerReply wraps the callback here, so an ordinary operation updates _player as part of its
// answer. FinishMatch calls PostNamed directly because it has work to do before that update.
template <class Body>
void ServerAdapter::Post(const char* path, const Body& body, PlayerCallback callback) {
    PostNamed(path, body, PlayerReply(std::move(callback)));
}

template <class Body>
void ServerAdapter::PostNamed(const char* path, const Body& body, PlayerHandler onReply) {
    // Path and compact JSON together identify the request, so calls with equal arguments give
    // RequestIds the same text. Skipping the tutorial, for one, is "api/player/skiptutorial {}"
    // every time.
    std::string request =
        std::string(path) + " " + JsonSettings::Serialize(body, JsonStyle::Compact);
    std::string id = RequestIds::Take(request);
    // The header copies the id here, before the handler below moves the original away.
    const Headers::Pairs headers{{RequestIds::HEADER, id}};
    // The type is spelled out, not auto, because CreateAuthedPost deduces the record type from the
    // handler and cannot do so from a bare lambda.
    const PlayerHandler noted =
        [request = std::move(request), id = std::move(id), onReply = std::move(onReply)](
            const DownloadResult& result, const dto::Common::PlayerResponse* record) {
            // The outcome is noted before the handler runs, so a callback that sends the same
            // request again asks for an id only after this answer has been recorded.
            RequestIds::Answered(request, id, result);
            SafeInvoke(onReply, result, record);
        };
    adapter->CreateAuthedPost(Url(path), body, noted, {}, headers);
}

// The handler captures a shared_ptr to this object, which keeps it alive until the reply;
// shared_from_this throws if no shared_ptr owns it.
ServerAdapter::PlayerHandler ServerAdapter::PlayerReply(PlayerCallback callback) {
    return [self = shared_from_this(), callback](const DownloadResult& result,
                                                 const dto::Common::PlayerResponse* record) {
        // A failed request brings no record and clears _player, so a match reply that follows
        // directly has no baseline and reports no progress. The assignment comes before the
        // callback, which may already start the next operation.
        self->_player = record ? std::optional(*record) : std::nullopt;
        SafeInvoke(callback, result, self->Gamedata()->Convert(record));
    };
}

void ServerAdapter::Authenticate(Action<bool, VexloAuthError> handler) {
    adapter->Authenticate([handler](bool success, const std::optional<Error>& error) {
        // Where there is no error the handler still gets a code, Unknown, even after a successful
        // login, so it has to look at the bool first.
        SafeInvoke(
            handler, success,
            error ? VexloAuthErrorExtensions::VexloAuthError(*error) : VexloAuthError::Unknown);
    });
}

void ServerAdapter::DetachFacebook(Action<> callback) {
    adapter->DetatchFacebook(std::move(callback));
}

void ServerAdapter::GetGameSettings(GameDataCallback callback) {
    // The design data's JSON comes wrapped in a JSON string.
    const auto onReply = [self = shared_from_this(), callback](const DownloadResult& result,
                                                               const std::string* text) {
        // InstallDesignData takes over the callback, and returning here keeps it from being called
        // a second time.
        if (text) return self->InstallDesignData(*text, callback);
        SafeInvoke(callback, result, std::shared_ptr(self->Gamedata()));
    };
    // This request alone registers the identity of the design data; replies to requests sent
    // without flags are compared with it.
    adapter->CreateGet<std::string>(Url("api/settings/client"), onReply, {},
                                    Flags::RegisterStaticDataHash);
}

void ServerAdapter::InstallDesignData(const std::string& text, GameDataCallback callback) {
    using Document = std::optional<StaticGameData>;
    // Runs when parsing has finished, and holds on to this object until then.
    const auto install = [self = shared_from_this(),
                          callback](const std::shared_ptr<Document>& document) {
        DownloadResult result = DownloadResult::Success;
        try {
            // A missing document and an empty one both throw, which sends them down the same path
            // as design data that cannot be converted.
            if (!document || !*document) throw std::runtime_error("it cannot be read");
            // The parsed value is moved out, not copied, and then shared by the conversion and the
            // static-data manager.
            const auto designData = std::make_shared<StaticGameData>(std::move(**document));
            // The read model is built before anything is installed, so that design data that
            // cannot be converted leave the static-data manager and `Gamedata` as they were.
            const auto readModel = GameData::Convert(designData, CurrentAbPercentages());
            StaticDataManager::instance()->Init(designData);
            self->SetGamedata(readModel);
        } catch (const std::exception& error) {
            Log::Error(std::string("The service's design data is of no use: ") + error.what());
            result = DownloadResult::Failure.WithCode(DownloadResult::PARSE_JSON_ERROR);
        }
        // This stands outside the try so that an exception from the caller's callback is not taken
        // for bad design data. Gamedata() is the new model on success and the former one after a
        // failure.
        SafeInvoke(callback, result, std::shared_ptr(self->Gamedata()));
    };
    GorathJsonSerializer::DeserializeObjectAsync<Document>(text, install,
                                                           TypeNameHandling::Objects);
}

// A GET carries no request id, but its handler still stores the record as the baseline for the
// next match.
void ServerAdapter::GetPlayerInfo(PlayerCallback callback) {
    adapter->CreateAuthedGet(Url("api/player/info"), PlayerReply(std::move(callback)));
}

void ServerAdapter::RequestIAPProducts(const std::string& deviceId, ProductsCallback callback) {
    using Products = std::vector<Product>;
    const std::string& url = Globals::serverSettings().ITEMMANAGER_URL_DEFAULT;
    // Where no address is configured, the callback gets Success and an empty list at once, and
    // nothing is sent.
    if (url.empty()) return SafeInvoke(callback, DownloadResult::Success, Products{});

    Headers::Pairs query;
    // An empty device id leaves the parameter out of the query instead of sending it blank.
    if (!deviceId.empty()) query.emplace_back("device_id", deviceId);
    const auto onReply = [callback](const DownloadResult& result, const Products* products) {
        SafeInvoke(callback, result, products ? *products : Products{});
    };
    // The products have an address setting of their own, apart from SERVER_URL, so their replies
    // are not held against the identity of the game's design data.
    adapter->CreateGet<Products>(url, onReply, query, Flags::IgnoreStaticDataHash);
}

std::shared_ptr<INotificationSubscriptionServer>
ServerAdapter::GetNotificationSubscriptionServer() {
    // An address that does not parse becomes a default Uri, with no error raised here. Each call
    // builds a new object, which shares the adapter's login.
    const auto baseUri =
        Uri::TryParse(Globals::serverSettings().MASS_PUSH_NOTIFICATIONS_URL_DEFAULT);
    return std::make_shared<NotificationSubscriptionServer>(baseUri.value_or(Uri()), adapter->Auth);
}

void ServerAdapter::GetAiInfo(AiCallback callback) {
    const auto onReply = [callback](const DownloadResult& result,
                                    const dto::Player::FakePlayerResponse* record) {
        // ConvertAi is static, so this handler needs neither this object nor its Gamedata(), and
        // the record does not touch _player.
        SafeInvoke(callback, result, GameData::ConvertAi(record));
    };
    adapter->CreateAuthedGet<dto::Player::FakePlayerResponse>(Url("api/player/ai"), onReply);
}

// Both boards come through here; an absent country leaves the query empty, as the worldwide one
// does.
void ServerAdapter::GetLeaderBoard(const char* path, const std::optional<std::string>& country,
                                   LeaderBoardCallback callback) {
    Headers::Pairs query;
    if (country) query.emplace_back("country", *country);
    const auto onReply = [self = shared_from_this(), callback](
                             const DownloadResult& result,
                             const dto::Player::LeaderboardResponse* record) {
        // Gamedata() is looked up when the reply comes, so design data installed while the request
        // was waiting are the ones used.
        SafeInvoke(callback, result, self->Gamedata()->Convert(record));
    };
    adapter->CreateAuthedGet<dto::Player::LeaderboardResponse>(Url(path), onReply, query,
                                                               Flags::IgnoreStaticDataHash);
}

void ServerAdapter::GetGlobalLeaderBoard(LeaderBoardCallback callback) {
    GetLeaderBoard("api/leaderboard/worldwide", std::nullopt, std::move(callback));
}

void ServerAdapter::GetCountryLeaderBoard(const std::string& country,
                                          LeaderBoardCallback callback) {
    GetLeaderBoard("api/leaderboard/local", country, std::move(callback));
}

void ServerAdapter::FinishMatch(const Guid& MatchId,
                                const dto::CoreGame::CoreGamePlayerReport& local,
                                const dto::CoreGame::CoreGamePlayerReport& remote,
                                PlayerCallback callback) {
    // The outcome is copied now because local is only a reference, and the caller's report may be
    // gone when the reply arrives.
    const PlayerHandler onReply = [self = shared_from_this(), outcome = local.GameState,
                                   answer = PlayerReply(std::move(callback))](
                                      const DownloadResult& result,
                                      const dto::Common::PlayerResponse* record) {
        // Progress is measured before answer runs, since answer overwrites _player with this very
        // record and would leave no difference to find. Without a record or a baseline the step is
        // skipped, and the caller is answered all the same.
        if (record && self->_player)
            AttributeMatchProgress(*self->_player, *record, outcome, *self->Gamedata());
        answer(result, record);
    };
    PostNamed("api/game/finish", dto::CoreGame::FinishCoreGameRequest{MatchId, local, remote},
              onReply);
}

void ServerAdapter::StartMatch(int AncientUnitId, PlayerCallback callback) {
    dto::CoreGame::StartCoreGameRequest request;
    // Zero counts as an id and is sent; a negative number means no ancient unit and leaves the
    // field at its default.
    if (AncientUnitId >= 0) request.AncientUnit = AncientUnitId;
    Post("api/game/start", request, std::move(callback));
}

void ServerAdapter::ConsumableUsed(ConsumableConstants consumable, PlayerCallback callback) {
    Post("api/game/useconsumable", dto::CoreGame::UseConsumableRequest{Convert(consumable)},
         std::move(callback));
}

void ServerAdapter::DoubleUpGameOver(const Guid& gameID, PlayerCallback callback) {
    Post("api/game/doubleuprewards", dto::CoreGame::DoubleUpRewardsRequest{gameID},
         std::move(callback));
}

void ServerAdapter::PurchaseGorath(int gorathId, GameCurrencyConstants currencyType,
                                   PlayerCallback callback) {
    Post("api/purchase/gorath", dto::Purchase::GorathRequest{gorathId, Convert(currencyType)},
         std::move(callback));
}

void ServerAdapter::PurchaseOutfit(int gorathId, int skinId, GameCurrencyConstants currencyType,
                                   PlayerCallback callback) {
    // The skin goes out as an id combined with its gorath's. SelectOutfits combines them the same
    // way, so a skin is named alike when bought and when worn.
    Post("api/purchase/skin",
         dto::Purchase::GorathSkinRequest{gorathId, CombinedSkinId(gorathId, skinId),
                                          Convert(currencyType)},
         std::move(callback));
}

// The interface passes a currency, but this request has no field for it, so the argument has no
// effect.
void ServerAdapter::PurchaseIsland(int gorathId, int skinId, GameCurrencyConstants /*currencyType*/,
                                   PlayerCallback callback) {
    Post("api/gorath/UnlockIslandMastery",
         dto::Gorath::UnlockIslandMasteryRequest{gorathId, CombinedSkinId(gorathId, skinId)},
         std::move(callback));
}

void ServerAdapter::PurchaseBundle(int bundleId, GameCurrencyConstants currencyType,
                                   PlayerCallback callback) {
    Post("api/purchase/bundle", dto::Purchase::BuyBundleRequest{bundleId, Convert(currencyType)},
         std::move(callback));
}

void ServerAdapter::PurchaseAncientBox(const std::string& product,
                                       GameCurrencyConstants currencyType,
                                       PlayerCallback callback) {
    Post("api/purchase/mysterybox",
         dto::Purchase::BuyMysteryBoxRequest{product, Convert(currencyType)}, std::move(callback));
}

void ServerAdapter::PurchaseAncientUpgrade(int ancientId, PlayerCallback callback) {
    Post("api/purchase/upgradeancientunit", dto::Purchase::UpgradeAncientUnitRequest{ancientId},
         std::move(callback));
}

void ServerAdapter::PurchaseManaCharges(int amount, GameCurrencyConstants currencyType,
                                        PlayerCallback callback) {
    Post("api/purchase/manacharge", dto::Purchase::ManaChargeRequest{amount, Convert(currencyType)},
         std::move(callback));
}

void ServerAdapter::PurchasePowerCharges(int amount, GameCurrencyConstants currencyType,
                                         PlayerCallback callback) {
    Post("api/purchase/powercharge",
         dto::Purchase::PowerChargeRequest{amount, Convert(currencyType)}, std::move(callback));
}

void ServerAdapter::Upgrade(GameCurrencyConstants currencyType, UpgradeablesConstants upgrade,
                            PlayerCallback callback) {
    // The record takes the upgrade first and the currency second, the reverse of this method's
    // parameters.
    Post("api/purchase/upgrade",
         dto::Purchase::UpgradeRequest{Convert(upgrade), Convert(currencyType)},
         std::move(callback));
}

void ServerAdapter::CreditStorePurchase(const Purchase& purchase, PlayerCallback callback) {
    // The purchase itself is the body, so a change to how Purchase is serialized changes both this
    // request and the text its id is taken for.
    Post("api/purchase/inapp", purchase, std::move(callback));
}

void ServerAdapter::WatchVideoBundle(int bundleId, PlayerCallback callback) {
    Post("api/player/videoad", dto::Player::VideoAdSeenRequest{bundleId}, std::move(callback));
}

void ServerAdapter::ClaimOneTime(const std::string& code, PlayerCallback callback) {
    Post("api/player/ClaimOneTimeClaimable", dto::Player::OneTimeClaimableRequest{code},
         std::move(callback));
}

void ServerAdapter::ClaimDailyChallengeReward(bool withideo, PlayerCallback callback) {
    Post("api/player/dailychallengereward", dto::Player::ClaimDailyChallengeRewardRequest{withideo},
         std::move(callback));
}

void ServerAdapter::SelectGorath(int gorathId, PlayerCallback callback) {
    // Uses the same record as PurchaseGorath but names no currency, which stays at its default.
    Post("api/gorath/select", dto::Purchase::GorathRequest{gorathId}, std::move(callback));
}

void ServerAdapter::SelectOutfits(const OrderedMap<int, int>& skinSelects,
                                  PlayerCallback callback) {
    dto::Gorath::UpdateSkinsRequest request;
    for (const auto& [gorathId, skinId] : skinSelects) {
        // The key stays the plain gorath id; only the value is combined.
        request.GorathsSelectedSkin[gorathId] = CombinedSkinId(gorathId, skinId);
    }
    Post("api/gorath/skins", request, std::move(callback));
}

void ServerAdapter::SelectSkills(int gorathId, const std::vector<int>& skillSelections,
                                 PlayerCallback callback) {
    dto::Player::SkillsRequest request{gorathId};
    // Rows are numbered from 0, while the selections are raised by one: {0, 2} is sent as 1 in row
    // 0 and 3 in row 1.
    for (int row = 0; row < std::ssize(skillSelections); ++row) {
        request.SkillTree[row] = dto::Player::SelectedSkill{skillSelections[row] + 1};
    }
    Post("api/player/skills", request, std::move(callback));
}

void ServerAdapter::DeSelectUnitsAndSpells(int gorathId, const std::set<int>& unitDeselections,
                                           const std::set<int>& spellDeselections,
                                           PlayerCallback callback) {
    dto::Gorath::DeselectUnitsAndSpellsRequest request{gorathId};
    // A std::set yields its ids in ascending order without duplicates, so equal choices produce
    // equal lists and the same request text.
    request.UnitsToDeselect.assign(unitDeselections.begin(), unitDeselections.end());
    request.SpellsToDeselect.assign(spellDeselections.begin(), spellDeselections.end());
    Post("api/gorath/deselectunitsandspells", request, std::move(callback));
}

void ServerAdapter::AddSeenTip(const std::string& tip, PlayerCallback callback) {
    Post("api/player/tipshown", dto::Player::TipShownRequest{tip}, std::move(callback));
}

void ServerAdapter::UpdateName(const std::string& name, PlayerCallback callback) {
    Post("api/player/name", dto::Player::UpdateNameRequest{name}, std::move(callback));
}

void ServerAdapter::UpdateFacebookFriends(const std::vector<std::string>& facebookFriendIds,
                                          PlayerCallback callback) {
    Post("api/player/facebookfriends", dto::Player::UpdateFacebookFriendsRequest{facebookFriendIds},
         std::move(callback));
}

void ServerAdapter::SetTutorial(int /*step*/, PlayerCallback callback) {
    // The step is ignored: the service is asked to skip the tutorial, with an empty JSON object as
    // the body.
    Post("api/player/skiptutorial", Json(Json::Object{}), std::move(callback));
}

void ServerAdapter::AddCheatGold(int amount, PlayerCallback callback) {
    Post("api/admin/gold", dto::Admin::AddGoldRequest{amount}, std::move(callback));
}

void ServerAdapter::AddCheatSkinTokens(int amount, PlayerCallback callback) {
    Post("api/admin/skintoken", dto::Admin::AddSkinTokenRequest{amount}, std::move(callback));
}

void ServerAdapter::AddCheatExperience(int experienceAmount, PlayerCallback callback) {
    // The reply replaces _player like any other player reply, so levels gained by this cheat are
    // not counted as progress of the next match.
    Post("api/admin/experience", dto::Admin::AddExperienceRequest{experienceAmount},
         std::move(callback));
}

void ServerAdapter::AddCheatBattlePoints(int /*amount*/, PlayerCallback callback) {
    // No request goes out, so _player and the request ids stay as they were.
    Decline(callback);
}

void ServerAdapter::AddCheatExperienceBooster(int /*amount*/, PlayerCallback callback) {
    Decline(callback);
}

void ServerAdapter::AddCheatBattlePointBooster(int /*amount*/, PlayerCallback callback) {
    Decline(callback);
}

}  // namespace gorath
