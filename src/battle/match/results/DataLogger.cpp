/*
 * Collects timed events and emotes during a match and turns them into a flat list of named texts
 * at its end. Logging GameStart empties the lists and fixes which event types stay out of the
 * per-player counts. GameEnded must then store the ids of winner and loser before GetBattleReport
 * is called, because the report counts events by those ids and looks the winner up again. To these
 * counts DescribePlayers adds figures from both players' settings, stats and PlayerResult records.
 */
#include "battle/match/results/DataLogger.h"

#include <algorithm>
#include <ranges>

#include "base/json/Json.h"
#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/units/UnitManager.h"
#include "foundation/config/Globals.h"

namespace gorath {
namespace {

// Ids become member names, which JSON allows only as text: a tally of 2 for unit 7 turns into a
// member "7" with the value 2. An empty tally gives an empty object.
template <class Map>
std::string TallyText(const Map& tally) {
    Json::Object members;
    for (const auto& [id, amount] : tally) members.push_back({std::to_string(id), amount});
    return Json(std::move(members)).ToString();
}

// The order is kept, which matters for skill points, where the position tells the row of the skill
// tree.
std::string ListText(const std::vector<int>& numbers) {
    return Json(Json::Array(numbers.begin(), numbers.end())).ToString();
}

std::string ActionsText(const std::vector<PlayerOrbAction>& actions) {
    Json::Array entries;
    for (const PlayerOrbAction& action : actions) {
        Json& entry = entries.emplace_back();
        entry["time"] = action.time;
        // The type is written as its number, so changing the values of OrbType changes what a
        // report says.
        entry["orbType"] = static_cast<int>(action.orbType);
        entry["orbID"] = action.orbID;
        entry["health"] = action.health;
    }
    return Json(std::move(entries)).ToString();
}

int HealthOf(const PlayerController& player) {
    return player.stats->GetStatValue(PlayerStatType::Health);
}

/// The part of the report that comes from the players' settings and results.
std::vector<BattleEvent> DescribePlayers(const PlayerController& winner, bool wasSurrender) {
    // The report mixes two points of view. Entries named after the player and the opponent follow
    // this peer, while those named after winner and loser follow the outcome, so the two peers of
    // one match fill the former the other way round.
    const PlayerController& local = *PlayerManager::GetLocalPlayer();
    const PlayerController& remote = *local.opponent();
    // An ancientUnit of -1, which stands for none, is reported as 0.
    const PlayerGameSettings& ours = local.settings;
    // The computer's level is taken from our own settings and not from theirs, because a player's
    // record carries the difficulty of the computer opponent meant for that player.
    const PlayerGameSettings& theirs = remote.settings;
    const PlayerResult& ourResult = *local.playerResult;
    const PlayerResult& theirResult = *remote.playerResult;
    // Win is 1 for a local victory, 0 for a defeat and -1 for a local surrender. `loss` is used
    // only when the winner is not the local player, so a surrender by the opponent still gives 1.
    // The comparison is by address, which works because both players come from the same player
    // list.
    const int loss = wasSurrender ? -1 : 0;
    // The four real numbers (both ratings, the matchmaking time and the computer's level) are
    // written the same on every device, in the general form with a decimal point, not in the
    // device's own number format: the report is read by the statistics service for all devices
    // together, where a decimal comma from one device's language would no longer read as a number.
    return {
        {"VictorySize", ToText(HealthOf(winner))},
        {"PlayerGorath", ToText(ours.gorathID)},
        {"OpponentGorath", ToText(theirs.gorathID)},
        {"GorathID_Winner", ToText(winner.settings.gorathID)},
        {"GorathID_Loser", ToText(winner.opponent()->settings.gorathID)},
        {"Win", ToText(&winner == &local ? 1 : loss)},
        {"PlayerLevel", ToText(ours.Level)},
        {"PlayerMatchMakingRating", ToText(ours.matchmakingRating)},
        {"OpponentMatchMakingRating", ToText(theirs.matchmakingRating)},
        {"RemainingPlayerHealth", ToText(HealthOf(local))},
        {"RemainingOpponentHealth", ToText(HealthOf(remote))},
        {"PlayerManaAvailable", ToText(ours.maxManaBundles)},
        {"PlayerPowerAvailable", ToText(ours.maxGorathPowers)},
        {"AncientIndex", ToText(std::max(0, ours.ancientUnit))},
        {"PlayerMaxHealth", ToText(ours.startingHealth)},
        {"OpponentMaxHealth", ToText(theirs.startingHealth)},
        {"MatchMakingTime", ToText(GorathConnector::instance()->lastMatchmakingTime)},
        {"PlayerCountOfManaChargesUsed", ToText(ourResult.manaChargeUsed)},
        {"PlayerCountOfPowerChargesUsed", ToText(ourResult.gorathPowerUsed)},
        {"OpponentCountOfManaChargesUsed", ToText(theirResult.manaChargeUsed)},
        {"OpponentCountOfPowerChargesUsed", ToText(theirResult.gorathPowerUsed)},
        {"OpponentManaAvailable", ToText(theirs.maxManaBundles)},
        {"OpponentChargesAvailable", ToText(theirs.maxGorathPowers)},
        {"AncientUsed", ToText(ourResult.usedAncientUnit)},
        {"PlayerSkillTree", ListText(ours.skillPoints)},
        {"UnitsSpawned", TallyText(ourResult.unitsSpawned)},
        {"SpellsCasted", TallyText(ourResult.spellsCasted)},
        {"UnitSiegeDMG", TallyText(ourResult.unitsSiegeDMG)},
        {"UnitDMGDealt", TallyText(ourResult.unitsDMGDealt)},
        {"CannonCaptureByUnit", TallyText(ourResult.unitsCaptured)},
        {"LocalPlayerOrbActions", ActionsText(ourResult.playerOrbActions)},
        {"RemotePlayerOrbActions", ActionsText(theirResult.playerOrbActions)},
        {"Player_VS_AI", ToText(theirs.isAI ? 1 : 0)},
        {"AI_Level", ToText(ours.matchingAIDifficulty)},
        {"Player_Emoticons", TallyText(DataLogger::instance()->SortAndCountEmoteData(true))},
        {"Opponent_Emoticons", TallyText(DataLogger::instance()->SortAndCountEmoteData(false))},
        {"PlayerAncientLevel", ToText(ours.ancientUnitUpgrade)},
        {"OpponentAncientLevel", ToText(theirs.ancientUnitUpgrade)},
    };
}

}  // namespace

GORATH_REGISTER(DataLogger);

void DataLogger::LogEvent(QVEventType eventName, double timeStamp, PlayerController* player) {
    if (!Globals::loggingEnabled()) return;
    using enum QVEventType;
    // The lists are cleared before the event is stored, so GameStart itself becomes the first data
    // point of the new match.
    if (eventName == GameStart) {
        _dataPoints.clear();
        _unitDataPoints.clear();
        localPlayerEmotes.clear();
        remotePlayerEmotes.clear();
        _matchSpecificEvents.assign(_matchSpecificEventsArr.begin(), _matchSpecificEventsArr.end());
    }
    _dataPoints.push_back({eventName, timeStamp, player});
}

void DataLogger::LogUnitEvent(const UnitDataPoint& unitDataPoint) {
    _unitDataPoints.push_back(unitDataPoint);
}

void DataLogger::LogEmoteEvent(int emoteID, int playerID) {
    // An emote whose player cannot be found is counted with the remote player's.
    const Ref<PlayerController> player = PlayerManager::GetPlayer(playerID);
    (player && player->isLocalPlayer() ? localPlayerEmotes : remotePlayerEmotes).push_back(emoteID);
}

// The report takes the kind of ending from the results it is asked for, so the type is not kept.
void DataLogger::GameEnded(const PlayerController& winner, PlayerResult::GameStateType) {
    // Only the ids are kept. The winner must still have an opponent at this point, as its id is
    // read at once.
    _winnerID = winner.playerID();
    _loserID = winner.opponent()->playerID();
}

// Players are compared by id, and an event logged without a player counts for nobody. Of three
// UnitOrbsPlayed events, two by player 1 and one without a player, player 1 is credited with 2.
int DataLogger::CountEvent(QVEventType eventName, int playerID) const {
    return static_cast<int>(std::ranges::count_if(_dataPoints, [&](const DataPoint& point) {
        return point.eventName == eventName && point.player && point.player->playerID() == playerID;
    }));
}

// A count starts at 0 when its emote is first met, and the map keeps the ids in ascending order:
// emotes 4, 2, 4 give 2 once and 4 twice.
std::map<int, int> DataLogger::SortAndCountEmoteData(bool local) const {
    std::map<int, int> counts;
    for (const int emoteID : local ? localPlayerEmotes : remotePlayerEmotes) ++counts[emoteID];
    return counts;
}

// Searches from the newest event backwards and gives 0 when there is none of that type.
double DataLogger::LastTimeOf(QVEventType eventName) const {
    const auto last = std::ranges::find(_dataPoints.rbegin(), _dataPoints.rend(), eventName,
                                        &DataPoint::eventName);
    return last == _dataPoints.rend() ? 0 : last->timeStamp;
}

// Needs GameEnd to have been logged for the length, and GameEnded to have been called for the ids.
// The winner must still be registered, since its player object is read for the last part.
BattleReport DataLogger::GetBattleReport(PlayerResult::GameStateType gameStateType) const {
    std::vector<BattleEvent> events;
    // Adds one entry per event type, named after the enumerator and the suffix, such as
    // UnitOrbsPlayed_Winner. Renaming an enumerator therefore renames its entries in the report.
    const auto addCounts = [&](const char* suffix, int playerID) {
        for (const QVEventType type : EnumValues<QVEventType>()) {
            // Of the 17 event types, 8 belong to the match as a whole, which leaves 9 entries for
            // each of the two players.
            if (std::ranges::count(_matchSpecificEvents, type) > 0) continue;
            events.push_back({EnumName(type) + suffix, ToText(CountEvent(type, playerID))});
        }
    };

    // With GameStart at 12 and GameEnd at 190 on the match clock, the length is 178.
    const double length = LastTimeOf(QVEventType::GameEnd) - LastTimeOf(QVEventType::GameStart);
    events.push_back({"BattleLenght", ToText(Math::ToInt(length))});
    addCounts("_Winner", _winnerID);
    addCounts("_Loser", _loserID);
    events.push_back({"BattleID", GameSceneController::instance()->gameID.ToString()});
    // PowerBalanceChanged is among the types skipped above, so it appears just once, as the number
    // of changes logged for the winner.
    events.push_back(
        {"NumberOfLeaderChanges", ToText(CountEvent(QVEventType::PowerBalanceChanged, _winnerID))});
    events.push_back({"MaxUnitsAlive", ToText(UnitManager::instance()->GetMaxUnitCount())});

    const bool wasSurrender = gameStateType == PlayerResult::GameStateType::Surrender;
    std::ranges::move(DescribePlayers(*PlayerManager::GetPlayer(_winnerID), wasSurrender),
                      std::back_inserter(events));
    return {std::move(events)};
}

}  // namespace gorath
