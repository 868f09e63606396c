#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

class EventBase;
class PlayerController;

/// One orb played.
struct PlayerOrbAction {
    /// Seconds since the battle began.
    float time = 0;
    OrbType orbType = OrbType::None;
    int orbID = 0;
    /// The player's village health at that moment.
    int health = 0;
};

/// One player's statistics of one match, gathered from the battle's events.
class PlayerResult : public Tracked {
public:
    /// Numbered as the game service numbers them.
    enum class GameStateType { None = 0, Win = 1, Lose = 2, Surrender = 3 };
    /// Amounts by spell or unit id.
    using Tally = OrderedMap<int, int>;

    /// A blank record that listens to nothing.
    PlayerResult() = default;
    explicit PlayerResult(PlayerController& player);

    void StopLogging();
    /// Closes the record. `loserState` applies when the player did not win.
    PlayerResult& GetResults(bool isWinner, GameStateType loserState);

    int gorathID = 0;
    int startingHP = 0;
    int currentHP = 0;
    int unitsSpawnedCount = 0;
    int spellsCastedCount = 0;
    int orbsUsedCount = 0;
    int cannonsCaptured = 0;
    int damageDealtByCannons = 0;
    /// Free uses are not counted.
    int gorathPowerUsed = 0;
    int manaChargeUsed = 0;
    float matchmakingRating = 0;
    bool usedAncientUnit = false;
    bool isLocal = false;
    bool isAI = false;
    Tally spellStatChanges;
    Tally unitsSpawned;
    Tally spellsCasted;
    Tally unitsSiegeDMG;
    Tally unitsDMGDealt;
    /// A capture by no unit counts under -1.
    Tally unitsCaptured;
    std::vector<PlayerOrbAction> playerOrbActions;
    GameStateType gameStateType = GameStateType::None;
    Ref<PlayerController> playerController;
    bool isLogging = false;

private:
    void Subscribe();
    void RecordOrb(OrbType orbType, int orbID);
    int VillageHealth() const;

    std::vector<EventBase*> subscriptions;
};

}  // namespace gorath
