#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/match/results/BattleReport.h"
#include "battle/match/results/DataPoint.h"
#include "battle/match/results/PlayerResult.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

/// Records the events of a match and sums them up in the battle report. One serves the whole run;
/// each GameStart event begins afresh.
class DataLogger : public Monoton<DataLogger> {
public:
    /// Does nothing while Globals::loggingEnabled is off.
    void LogEvent(QVEventType eventName, double timeStamp, PlayerController* player);
    void LogUnitEvent(const UnitDataPoint& unitDataPoint);
    void LogEmoteEvent(int emoteID, int playerID);
    void GameEnded(const PlayerController& winner, PlayerResult::GameStateType gameStateType);

    int CountEvent(QVEventType eventName, int playerID) const;
    /// How often the local or the remote player showed each emote.
    std::map<int, int> SortAndCountEmoteData(bool local) const;
    BattleReport GetBattleReport(PlayerResult::GameStateType gameStateType) const;

private:
    double LastTimeOf(QVEventType eventName) const;

    /// The event types that the report does not count per player once a match has started.
    static constexpr std::array _matchSpecificEventsArr{
        QVEventType::GameEnd,
        QVEventType::GameStart,
        QVEventType::MaxUnitCount,
        QVEventType::VictorySize,
        QVEventType::OpponentDisconnected,
        QVEventType::PowerBalanceChanged,
        QVEventType::UnitSpecificSiegeDamage,
        QVEventType::UnitSpecificUnitDamage,
    };

    std::vector<DataPoint> _dataPoints;
    std::vector<UnitDataPoint> _unitDataPoints;
    std::vector<int> localPlayerEmotes;
    std::vector<int> remotePlayerEmotes;
    std::vector<QVEventType> _matchSpecificEvents;
    int _winnerID = 0;
    int _loserID = 0;
};

}  // namespace gorath
