/*
 * Logs a PowerBalanceChanged event whenever a change of this player's Health stat changes the
 * leader, found by comparing both players' current values.
 */
#include "battle/match/results/PlayerTempLogger.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStats.h"

namespace gorath {

GORATH_REGISTER(PlayerTempLogger);

void PlayerTempLogger::Start() {
    myPlayer = GetComponent<PlayerController>();
    myPlayer->stats->OnStatChanged.Connect(
        this, [this](auto&, PlayerStatType statType, int) { OnStatChanged(statType); });
}

void PlayerTempLogger::OnStatChanged(PlayerStatType statType) {
    if (statType != PlayerStatType::Health) return;
    const Ref<PlayerController> opponent = myPlayer->opponent();
    const int own = myPlayer->stats->GetStatValue(statType);
    const int other = opponent->stats->GetStatValue(statType);

    // Whoever draws first blood leads, whatever the two villages started with.
    if (!currentLeader) {
        currentLeader = opponent;
    } else if (own != other) {
        // A tie keeps the leader. If this player leads 50 to 40 and drops to 40, nothing is
        // logged; at 35 the opponent takes over.
        currentLeader = own > other ? myPlayer : opponent;
    }
    // previousLeader starts out null, so the first health change gets past this test and is
    // logged.
    if (currentLeader == previousLeader) return;
    previousLeader = currentLeader;
    DataLogger::instance()->LogEvent(QVEventType::PowerBalanceChanged, TimeManager::networkTime(),
                                     myPlayer);
}

}  // namespace gorath
