/*
 * Runs one offline match frame by frame and reports who won, how long it took and the results the
 * game announced. DrawPlayer makes the settings for a side; Play starts the connector with them,
 * waits for the local player, has the given seat take that player over, and waits for the game
 * over screen. The waits go through StepUntil, which gives up after a time limit. Two event
 * handlers fill in the outcome meanwhile, so a match whose game over is not announced returns it
 * empty.
 */
#include "drive/match/ComputerMatch.h"
#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "devtools/InstantMatch.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/meta/MetaGameData.h"
#include "service/DefaultServer.h"
#include "service/offline/DummyServerAdapter.h"

namespace gorath::drive {
namespace {

// Limits in seconds on the engine's clock: for the local player to join, for the game over screen
// to show, and for the scene to go away.
constexpr double longestStart = 60;
constexpr double longestMatch = 30 * 60;
constexpr double longestEnding = 15;
/// Where the computer regenerates mana exactly as fast as a human, so that both seats are equal.
constexpr float evenDifficulty = 0.5f;

int StartingValue(UpgradeablesConstants upgrade) {
    return InterfaceStaticData::metaGameSettings()
        ->UpgradeablesProperties.at(upgrade)
        .startingUpgradeConstant;
}

int DrawAncient() {
    const std::vector<UnitData*> ancients = InterfaceStaticData::GetAncientUnits(false);
    return ancients.at(Random::Range(0, static_cast<int>(ancients.size())))->ID;
}

// One choice, 0 or 1, for each skill point group: the upper bound of Range is left out.
std::vector<int> DrawSkills() {
    std::vector<int> skills(InterfaceStaticData::skillPointGroups().size());
    for (int& choice : skills) choice = Random::Range(0, 2);
    return skills;
}

}  // namespace

PlayerGameSettings DrawPlayer(int gorathID, std::optional<int> health) {
    using enum UpgradeablesConstants;
    const GorathData& hero = *InterfaceStaticData::GetGorathData(gorathID);
    PlayerGameSettings settings;
    settings.username = hero.referenceName;
    settings.countryID = "US";
    settings.gorathID = gorathID;
    settings.matchingAIDifficulty = evenDifficulty;
    settings.startingHealth = health.value_or(StartingValue(HitPoints));
    settings.maxMana = StartingValue(Mana);
    // Current and largest counts start equal, so both kinds of charge begin full.
    settings.numManaBundles = StartingValue(ManaChargeCapacity);
    settings.maxManaBundles = StartingValue(ManaChargeCapacity);
    settings.numGorathPowers = StartingValue(PowerChargeCapacity);
    settings.maxGorathPowers = StartingValue(PowerChargeCapacity);
    settings.units = hero.GetAllowedOrbIDs(OrbType::Unit);
    settings.spells = hero.GetAllowedOrbIDs(OrbType::Spell);
    settings.ancientUnit = DrawAncient();
    settings.skillPoints = DrawSkills();
    return settings;
}

void EngageAutopilot() {
    // Each potion and hero power is reported to the game service. A match started from the menus
    // already has the one they chose, whose answers must keep being read with the design data:
    // only a match started without one gets the offline service, handed the design data too.
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    if (std::dynamic_pointer_cast<DefaultServer>(profile.Server())) {
        const auto offline = std::make_shared<DummyServerAdapter>();
        offline->SetGamedata(profile.GameData());
        profile.SetServer(offline);
    }
    // The qualifier matters: without it the name would find this very function, which would call
    // itself without end.
    gorath::EngageAutopilot();
}

ComputerMatch::Outcome ComputerMatch::Play(const PlayerGameSettings& local,
                                           PlayerGameSettings remote, const Seat& seat) {
    Outcome outcome;
    bool isOver = false;
    InGameEvents::OnGameOver().Connect(this, [&](const GameResults& results) {
        const bool hasLocalWon = results.local->gameStateType == PlayerResult::GameStateType::Win;
        outcome.winningHero = (hasLocalWon ? results.local : results.remote)->gorathID;
        outcome.seconds = TimeManager::networkTime() - GameSceneController::instance()->startTime;
        outcome.results = results;
    });
    InGameEvents::ShowGameOverScreen().Connect(this, [&] { isOver = true; });

    remote.ActivateAI();
    const Ref<GorathConnector> connector = GorathConnector::instance();
    connector->InitOfflinePlay(local, remote);
    // If the player does not join in time, the seat is skipped, since it may need that player, but
    // the handlers and the connector are still cleared away below.
    if (StepUntil([] { return PlayerManager::GetLocalPlayer() != nullptr; }, longestStart)) {
        seat();
        StepUntil([&] { return isOver; }, longestMatch);
    }
    // The handlers refer to locals of this call, so they must go before it returns; gone before
    // CleanUp, they cannot change the outcome either.
    InGameEvents::OnGameOver().DisconnectAll(this);
    InGameEvents::ShowGameOverScreen().DisconnectAll(this);

    connector->CleanUp(nullptr);
    StepUntil([] { return !FindComponent<GameSceneController>(); }, longestEnding);
    return outcome;
}

// The condition is tested before the clock: one that holds at the start costs no frame, and one
// met by the last frame still counts.
bool ComputerMatch::StepUntil(const std::function<bool()>& condition, double seconds) const {
    const double deadline = Time::realtimeSinceStartup() + seconds;
    while (!condition()) {
        if (Time::realtimeSinceStartup() >= deadline) return false;
        step();
    }
    return true;
}

}  // namespace gorath::drive
