/*
 * Turns the stored start-up options into a match, without any menu. The chosen hero gives the
 * local player's settings, from which the opponent's are derived, and the connector then starts
 * offline or online play with them. When the computer plays both sides, the autopilot joins later,
 * once the local player exists.
 */
#include "devtools/InstantMatch.h"

#include "base/reflect/Fields.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "devtools/DevStartUpData.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/Wait.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {
namespace {

constexpr int idleOpponentCharges = 20;

// Only the ID, the orbs and the difficulty vary; the other values are the same for every hero.
PlayerGameSettings DeveloperSettings(const GorathData& hero) {
    PlayerGameSettings settings;
    settings.username = "Developer";
    settings.gorathID = hero.ID;
    settings.matchingAIDifficulty = DevStartUpData::aiDifficulty();
    settings.startingHealth = 100;
    settings.maxMana = 10;
    settings.numManaBundles = 2;
    settings.maxManaBundles = 3;
    settings.numGorathPowers = 17;
    settings.maxGorathPowers = 3;
    settings.units = hero.GetAllowedOrbIDs(OrbType::Unit);
    settings.spells = hero.GetAllowedOrbIDs(OrbType::Spell);
    settings.ancientUnit = -1;
    settings.aiUsername = "Dev AI";
    return settings;
}

// Works on its own copy, so the local player keeps 2 mana bundles and 17 powers while the opponent
// gets 20 of each.
PlayerGameSettings IdleOpponent(PlayerGameSettings settings) {
    settings.numManaBundles = settings.numGorathPowers = idleOpponentCharges;
    return settings;
}

// The manager itself may not exist yet, so it is looked for before being asked for the player.
bool IsLocalSeatEmpty() {
    return !FindComponent<PlayerManager>() || !PlayerManager::GetLocalPlayer();
}

}  // namespace

void EngageAutopilot() {
    const Ref<PlayerController> player = PlayerManager::GetLocalPlayer();
    player->aiController = player->gameObject()->AddComponent<AIController>();
    player->aiController->Init(player);
}

void StartInstantMatch() {
    using enum DevStartUpData::DevOpponent;
    const GorathData* hero = InterfaceStaticData::GetGorathData(DevStartUpData::localGorath());
    // An ID without a hero starts no match and leaves the developer mode as it was.
    if (!hero) return;
    const PlayerGameSettings local = DeveloperSettings(*hero);
    const auto computer = [&](int gorathID) {
        return PlayerGameSettings::CreateAI(local, gorathID);
    };

    // Set on every start, so the mode of an earlier match does not carry over. It takes both no
    // opponent and the wish to see all orbs.
    Globals::SetDevMode(DevStartUpData::opponent() == None && DevStartUpData::showAllOrbs());
    GorathConnector& connector = *GorathConnector::instance();
    switch (DevStartUpData::opponent()) {
        case None: return connector.InitOfflinePlay(local, IdleOpponent(local));
        case PlayerVsAI:
            return connector.InitOfflinePlay(local, computer(DevStartUpData::remoteGorath()));
        case AiVsAi: {
            // A battle needs a human seat to be shown from, so the computer sits in for one.
            PlayerGameSettings watched = computer(hero->ID);
            watched.isAI = false;
            connector.InitOfflinePlay(watched, computer(DevStartUpData::remoteGorath()));
            Wait::While(IsLocalSeatEmpty).ThenInvoke(Action<>(EngageAutopilot)).StartCoroutine();
            return;
        }
        case PVP: return connector.InitOnlinePlay(local, false);
    }
}

}  // namespace gorath
