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

PlayerGameSettings DeveloperSettings(const GorathData& hero) {
    return {
        .username = "Developer",
        .gorathID = hero.ID,
        .matchingAIDifficulty = DevStartUpData::aiDifficulty(),
        .startingHealth = 100,
        .maxMana = 10,
        .numManaBundles = 2,
        .maxManaBundles = 3,
        .numGorathPowers = 17,
        .maxGorathPowers = 3,
        .units = hero.GetAllowedOrbIDs(OrbType::Unit),
        .spells = hero.GetAllowedOrbIDs(OrbType::Spell),
        .ancientUnit = -1,
        .aiUsername = "Dev AI",
    };
}

PlayerGameSettings IdleOpponent(PlayerGameSettings settings) {
    settings.numManaBundles = settings.numGorathPowers = idleOpponentCharges;
    return settings;
}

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
    if (!hero) return;
    const PlayerGameSettings local = DeveloperSettings(*hero);
    const auto computer = [&](int gorathID) {
        return PlayerGameSettings::CreateAI(local, gorathID);
    };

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
