/*
 * Records what one player does in a match by listening to the in-game events, and closes the
 * record when the match ends. The constructor copies the starting figures and subscribes, after
 * which the handlers add up counts and sums. GetResults sets the outcome and ends the listening,
 * so later events no longer change the numbers. The player needs its stats before the record is
 * built and must exist as long as it listens, because village health is read through it.
 */
#include "battle/match/results/PlayerResult.h"

#include <cstdlib>

#include "battle/match/players/PlayerController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStats.h"

namespace gorath {

// currentHP is set from startingHP, so startingHP has to be declared first in the class: members
// are initialised in the order of their declaration.
PlayerResult::PlayerResult(PlayerController& player)
    : gorathID(player.settings.gorathID),
      startingHP(player.stats->GetStat(PlayerStatType::Health)->InitialValue),
      currentHP(startingHP),
      matchmakingRating(player.settings.matchmakingRating),
      isLocal(player.isLocalPlayer()),
      isAI(player.isAI()),
      playerController(&player),
      isLogging(true) {
    Subscribe();
}

void PlayerResult::Subscribe() {
    // Hands `record` the events of this record's own player, without their first argument.
    const auto listen = [this](auto& event, auto record) {
        // Remembering each event lets StopLogging disconnect from them all without naming them
        // again.
        subscriptions.push_back(&event);
        event.Connect(this, [this, record](bool isLocalPlayer, auto... details) {
            if (isLocalPlayer == isLocal) record(details...);
        });
    };
    listen(InGameEvents::OnOrbActivated(),
           [this](OrbType type, int orbID) { RecordOrb(type, orbID); });
    // The numbers that come with the event are ignored; the health is read afresh from the stats.
    listen(InGameEvents::OnHealthChange(), [this](int, int) { currentHP = VillageHealth(); });
    // Free uses are left out: two paid crystals and a free one count as 2.
    listen(InGameEvents::OnManaCrystalUsed(),
           [this](bool free) { manaChargeUsed += free ? 0 : 1; });
    listen(InGameEvents::OnGorathPowerUsed(),
           [this](bool free) { gorathPowerUsed += free ? 0 : 1; });
    listen(InGameEvents::OnCaptureCannon(), [this](int unitID) {
        ++cannonsCaptured;
        ++unitsCaptured[unitID];
    });
    listen(InGameEvents::OnCannonAttack(), [this](int damage) { damageDealtByCannons += damage; });
    // Sums the size of the changes, whatever their direction: -3 and then 5 give 8.
    listen(InGameEvents::OnSpellStatChange(),
           [this](int spellID, int value) { spellStatChanges[spellID] += std::abs(value); });
    listen(InGameEvents::OnUnitReachVillage(),
           [this](int unitID, int damage) { unitsSiegeDMG[unitID] += damage; });
    listen(InGameEvents::OnUnitDealDamage(),
           [this](int unitID, int amount) { unitsDMGDealt[unitID] += amount; });
}

void PlayerResult::RecordOrb(OrbType orbType, int orbID) {
    if (orbType == OrbType::Spell) {
        ++spellsCastedCount;
        ++spellsCasted[orbID];
    } else if (orbType == OrbType::Unit) {
        ++unitsSpawnedCount;
        ++unitsSpawned[orbID];
    }
    // Counts orbs of any type, also those that are neither spell nor unit.
    ++orbsUsedCount;
    // Time since the match began: 130.5 on the network clock with a start at 100 gives 30.5. The
    // subtraction is done in double and only the small difference becomes a float, which keeps
    // precision when the clock stands high.
    const double time = TimeManager::networkTime() - GameSceneController::instance()->startTime;
    playerOrbActions.push_back({static_cast<float>(time), orbType, orbID, VillageHealth()});
}

int PlayerResult::VillageHealth() const {
    return playerController->stats->GetStatValue(PlayerStatType::Health);
}

// Calling this again does no harm, since the list of events is empty by then.
void PlayerResult::StopLogging() {
    for (EventBase* event : subscriptions) event->DisconnectAll(this);
    subscriptions.clear();
    isLogging = false;
}

// loserState is ignored for the winner. The record returned is this one, not a copy.
PlayerResult& PlayerResult::GetResults(bool isWinner, GameStateType loserState) {
    gameStateType = isWinner ? GameStateType::Win : loserState;
    StopLogging();
    return *this;
}

}  // namespace gorath
