#include "devtools/InstantMatch.h"

#include "battle/match/connection/GorathConnector.h"
#include "devtools/DevStartUpData.h"
#include "foundation/config/Globals.h"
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

}  // namespace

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
            // Apart, so that the two draw their random numbers in a fixed order.
            const PlayerGameSettings first = computer(hero->ID);
            return connector.InitOfflinePlay(first, computer(DevStartUpData::remoteGorath()));
        }
        case PVP: return connector.InitOnlinePlay(local, false);
    }
}

}  // namespace gorath
