/*
 * Builds named reports about the player, the shop and failures, and sends them on two routes.
 * Small helpers turn the profile, the save game and the SDK state into sets of names and values,
 * which operator+ joins. SendStatistics adds GetDefaultHeaders() to an event; purchases, spending
 * and reward videos go through SendAnalytics as well. Both routes send only on the LIVE and
 * STAGING servers, while LogConsentEvent calls the SDKs itself without that test. Player()
 * dereferences the profile's model, so events that draw on it need a loaded profile.
 */
#include "backend/analytics/GameEvents.h"

#include <algorithm>
#include <array>

#include "app/GameManager.h"
#include "backend/http/Request.h"
#include "backend/statistics/Statistics.h"
#include "base/text/Format.h"
#include "battle/match/results/BattleReport.h"
#include "foundation/config/Globals.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/sdk/SystemInfo.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "service/rewards/RewardKind.h"

namespace gorath::GameEvents {
namespace {

// Shared by LogRoomPlayerDisconnected and LogRoomConnectionFail, whose events are told apart by
// their parameter: "message" for the one, "Disconnect cause" for the other.
constexpr const char* roomDisconnectEvent = "RoomDisconnect";

// LogIncomeEvent walks these lists in this order, so rewards in a list that is not named here are
// not reported as income.
constexpr std::array _rewardListTypes{RewardsListType::Battle,
                                      RewardsListType::DailyChallengeRewards,
                                      RewardsListType::LevelUp,
                                      RewardsListType::OneTimeClaimables,
                                      RewardsListType::TournamentRewards,
                                      RewardsListType::Store,
                                      RewardsListType::VideoAd};
/// Every kind of consumable there is, in the order the reports have always listed them.
constexpr std::array _consumableConstants{
    ConsumableConstants::BattlePointBoost, ConsumableConstants::ExperienceBoost,
    ConsumableConstants::ManaCharge, ConsumableConstants::PowerCharge};

bool IsReporting() {
    const Globals::ServerState environment = Globals::serverState();
    return environment == Globals::ServerState::LIVE ||
           environment == Globals::ServerState::STAGING;
}

const LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

/// A name that both have keeps its place and takes the later value.
EventParameters operator+(EventParameters first, const EventParameters& second) {
    // {Cost: 5} + {Cost: 7, Sink: x} gives Cost 7 and Sink x, so in a longer chain the rightmost
    // operand wins a clash.
    for (const auto& [name, value] : second) first[name] = value;
    return first;
}

double SessionSeconds() {
    return (DateTime::Now() - SaveGame::LocalSettings().sessionStart).totalSeconds();
}

std::string PlayerLevel() {
    const int level =
        GameManager::PlayerProfile().GameData()->GetCurrentLevel(Player().levels).level;
    // Levels count from zero in the profile and from one in the reports, so level 4 is sent as
    // "5". The level equal to paragonLevel is the exception and is sent unchanged.
    return ToText(level == LevelUpData::paragonLevel ? level : level + 1);
}

std::string LeagueRank() {
    const Tournament& tournament = Player().Tournament;
    // `you` is dereferenced only once it has been found among the tournament's players. Tiers
    // count from zero, so Tier 2 is sent as "3".
    const bool isRanked = std::ranges::count(tournament.Players, tournament.you) > 0;
    return isRanked ? ToText(tournament.you->Rank.Tier + 1) : "Not in League";
}

EventParameters SessionAge() {
    // The cast drops the fraction, so 75.9 seconds are sent as 75; the session length in
    // LogSessionEvent is made from the uncast figure.
    return {{"TimeSinceSessionStart", ToText(static_cast<std::int64_t>(SessionSeconds()))}};
}

EventParameters SocialLogin() {
    return {{"FacebookConnected", ToText(SocialNetworkSdk::instance().isLoggedIn())}};
}

EventParameters Wallet() {
    return {{"Gold", ToText(Player().currency.at(GameCurrencyConstants::Gold))},
            {"Runes", ToText(Player().currency.at(GameCurrencyConstants::Token))}};
}

EventParameters Progress() {
    return {{"PlayerLevel", PlayerLevel()}, {"CurrentStreak", ToText(Player().CurrentWinStreak)}};
}

EventParameters League() {
    return {{"TotalBattlePoints", ToText(Player().BattlePoints)},
            {"RankInWeeklyLeague", LeagueRank()}};
}

EventParameters Standing() {
    return Wallet() + Progress() + League();
}

EventParameters Outfits() {
    // The whole collection travels as one string: a JSON object with a list of skin IDs under each
    // hero's reference name. A hero without skins still appears, with an empty list.
    Json heroes = Json::Object{};
    for (const auto& [hero, selection] : Player().OwnedGoraths) {
        Json::Array skins;
        for (const auto& owned : selection->OwnedSkins) skins.emplace_back(owned->skin->skinID);
        heroes[hero->referenceName] = std::move(skins);
    }
    return {{"OutfitsOwned", heroes.ToString()}};
}

EventParameters Contents(const ShopProducts::IShopProduct& product) {
    if (const auto* pack = dynamic_cast<const ShopProducts::GorathPack*>(&product)) {
        return {{"TypeOfIncome", "GorathPurchase"}, {"Amount", pack->GorathData->referenceName}};
    }
    if (const auto* pack = dynamic_cast<const ShopProducts::CurrencyPack*>(&product)) {
        // The event has one pair of TypeOfIncome and Amount, so only the first currency in the
        // order of allCurrencies is reported. A pack that holds both Gold and Token names just one
        // of them.
        for (const GameCurrencyConstants currency : allCurrencies) {
            if (!pack->currencyRewards.contains(currency)) continue;
            return {{"TypeOfIncome", ToText(currency)},
                    {"Amount", ToText(pack->currencyRewards.at(currency)->Amount)}};
        }
    }
    // Reached by any other product and by a currency pack with none of the listed currencies. The
    // purchase is still reported, without these two parameters.
    return {};
}

/// Empty for an item that does not count as income.
EventParameters Income(const RewardItem& item) {
    const RewardKind* kind = RewardKindOf(item);
    if (!kind || !kind->income.name) return {};
    const RewardKind::Income& income = kind->income;
    // An amount of zero or less is no income unless its kind sets evenWhenNone; such a kind is
    // reported even with an amount of 0.
    if (item.Amount <= 0 && !income.evenWhenNone) return {};
    if (const auto* consumable = dynamic_cast<const ConsumableRewardItem*>(&item);
        consumable && std::ranges::count(_consumableConstants, consumable->type) == 0)
        return {};
    std::string name = income.name(item);
    if (name.empty()) return {};
    // The kind chooses the parameter's key and the item gives its value. With countsAsOne an item
    // whose Amount is 50 is sent as "1".
    return {{std::string(income.key), std::move(name)},
            {"Amount", income.countsAsOne ? "1" : ToText(item.Amount)}};
}

void SendStatistics(const std::string& name, const EventParameters& parameters) {
    // Without a started session the statistics would raise at the caller, which is a screen or
    // the profile in the middle of its work; the event is dropped instead.
    if (!IsReporting() || !Statistics::isStarted()) return;
    Json values;
    // The event's own parameters stand on the right, so they win over a default header of the same
    // name. The headers are gathered afresh for each event that is sent, and only after the tests
    // above, so a dropped event does not read the profile for them.
    for (const auto& [key, value] : GetDefaultHeaders() + parameters) values[key] = value;
    Statistics::LogEvent(name, std::move(values));
}

/// The SDK's events carry their subject in front of every key.
void SendAnalytics(const std::string& name, const std::string& subject,
                   const EventParameters& figures) {
    if (!IsReporting()) return;
    // The default headers are not added on this route, which is why callers pass SocialLogin()
    // themselves.
    EventParameters parameters;
    // With the subject "Chest Large", the key "Gold" becomes "Chest Large Gold".
    for (const auto& [key, value] : figures) parameters[subject + " " + key] = value;
    EventSdk::analytics().LogEvent(name, std::move(parameters));
}

}  // namespace

EventParameters GetDefaultHeaders() {
    EventParameters headers =
        EventParameters{{"InstallDate", SaveGame::LocalSettings().installDateTime.ToString()}} +
        SocialLogin() +
        EventParameters{
            {"Platform", SystemInfo::current().operatingSystem},
            {"Device", SystemInfo::current().deviceModel},
            {"Country", DeviceUtility::GetLocale()},
            {"GameVersion", DeviceUtility::GetBundleVersion()},
            {"PlayerID", Player().PlayerId},
            {"Server", ToText(Globals::serverState())},
            {"Localization", Strings::Language().prefix},
        };
    // Each test becomes a header under its own name. They are written last, so a test that shares
    // its name with a header above would replace that header.
    for (const auto& [test, isMember] : Player().abTests) headers[test] = ToText(isMember);
    return headers;
}

void LogSessionEvent(bool isStart) {
    const auto owned = [](ConsumableConstants kind) {
        return ToText(Player().Consumables.at(kind));
    };
    const EventParameters consumables{{"XPBoosters", owned(ConsumableConstants::ExperienceBoost)},
                                      {"BPBoosters", owned(ConsumableConstants::BattlePointBoost)},
                                      {"PowerCharges", owned(ConsumableConstants::PowerCharge)},
                                      {"ManaCharges", owned(ConsumableConstants::ManaCharge)}};
    // Time is the session's start in both events, so SessionEventEnd does not carry its own moment
    // here; its length is added below.
    EventParameters parameters{{"Time", SaveGame::LocalSettings().sessionStart.ToString()}};
    parameters = parameters + Wallet() + consumables + Outfits();
    if (!isStart) parameters["LenghtOfSession"] = ToText(SessionSeconds());
    SendStatistics(isStart ? "SessionEventStart" : "SessionEventEnd", parameters);
}

void LogConsentEvent(const std::string& analyticsEventName, const std::string& attributionEventName,
                     const std::string& parameterName) {
    const GameSettings& settings = SaveGame::LocalSettings();
    // The three flags share one string and are told apart by position alone: behavioural ads,
    // targeted offers, cross promotion. Reordering them would change the meaning of the reported
    // value.
    const EventParameters consent{
        {parameterName, Format("{0};{1};{2}", settings.behavioralAdsAllowed,
                               settings.targetedOffersAllowed, settings.crossPromotionAllowed)}};
    // Both SDKs get the same value under the same parameter name, but each under its own event
    // name, as given by the caller. The statistics are not told.
    EventSdk::analytics().LogEvent(analyticsEventName, consent);
    EventSdk::attribution().LogEvent(attributionEventName, consent);
}

void ABSkipTutorial(int match) {
    SendStatistics("AB_SkipTutorial", {{"skipedAtMatch", ToText(match)}});
}

void LogBattleReport(const BattleReport& report) {
    // TutorialIndex is "1" while the tutorial is unfinished and "0" afterwards.
    EventParameters parameters{{"TutorialIndex", Player().TutorialCompleted ? "0" : "1"},
                               {"TutorialLevel", ToText(Player().TutorialMatches)},
                               {"MatchIndex", ToText(Player().TotalMatchesPlayed)}};
    // Totals are keyed by event name, so two events with one name leave the later total, and an
    // event named like one of the three parameters above replaces it.
    for (const BattleEvent& event : report.events) parameters[event.eventName] = event.total;
    SendStatistics("BattleEvent", parameters);
}

void LogInAppPurchaseEvent(const ShopProducts::IShopProduct& product) {
    const EventParameters offer{{"Cost", product.LocalizedPrice()},
                                {"Descriptive", product.Description()}};
    // Built once, so both routes report the same figures. The price, the description and the
    // contents go to the statistics alone; the SDK's event names the product through its key
    // prefix.
    const EventParameters figures = SessionAge() + Progress() + Wallet() + League() + Outfits();
    SendStatistics("InAppPurchaseEvent", offer + figures + Contents(product));
    SendAnalytics("InAppPurchaseEvent", product.ProductId(), SocialLogin() + figures);
}

void LogSpentEvent(const std::string& productName, const std::string& description,
                   const std::string& currencyType, const std::string& amount,
                   const std::string& cost) {
    const EventParameters goods{{"Sink", productName},
                                {"Descriptive", description},
                                {"Currency", currencyType},
                                {"Amount", amount}};
    const EventParameters price{{"Cost", cost}};
    SendStatistics("SpentEvent", goods + price + SessionAge() + Standing());
    // Product and description become the prefix of each key here: product "Chest", description
    // "Large" and cost "50" give "Chest Large Cost" with the value "50". Currency and amount reach
    // only the statistics.
    SendAnalytics("SpentEvent", productName + " " + description,
                  price + Standing() + SocialLogin());
}

void LogWatchVideoForRewardEvent(const std::string& productName, const std::string& description,
                                 const std::string& amount) {
    const EventParameters goods{
        {"Sink", productName}, {"Descriptive", description}, {"Amount", amount}};
    SendStatistics("VideoForReward", goods + SessionAge() + Standing());
    // The amount and the session's age are left out on this route, and the product and description
    // survive only in the key prefix.
    SendAnalytics("VideoForReward", productName + " " + description, Standing() + SocialLogin());
}

void LogIncomeEvent(const Rewards& rewards) {
    for (const RewardsListType source : _rewardListTypes) {
        const EventParameters origin{{"Source", ToText(source)}};
        for (const auto& item : rewards[source].RewardList) {
            // One event goes out per item that counts as income, not one per list: three items of
            // which one yields nothing give two events, both with the list's name as their Source.
            const EventParameters income = Income(*item);
            if (!income.empty())
                SendStatistics("IncomeEvent", origin + income + SessionAge() + Standing());
        }
    }
}

void LogError(const DownloadResult& result, const Request& request) {
    EventParameters parameters{{"DownloadResult", result.ToString()},
                               {"ErrorCode", ToText(result.ErrorCode)},
                               {"URL", request.method() + " " + request.uri().ToString()}};
    // A request without a body leaves out MessageBody, and one that got no response leaves out
    // HTTPStatus, so a missing status means that no answer came.
    if (request.bytes()) parameters["MessageBody"] = request.ToString();
    if (const auto response = request.response())
        parameters["HTTPStatus"] = ToText(response->status);
    SendStatistics("Error", parameters);
}

void LogCDNDownloadFail(const std::string& errorMessage) {
    SendStatistics("CDNDownloadFail", {{"ErrorMessage", errorMessage}});
}

void LogRoomPlayerDisconnected(const std::string& msg) {
    SendStatistics(roomDisconnectEvent, {{"message", msg}});
}

void LogRoomConnectionFail(const std::string& cause) {
    SendStatistics(roomDisconnectEvent, {{"Disconnect cause", cause}});
}

}  // namespace gorath::GameEvents
