/*
 * Sets up one player's orb pools and gives the rest of the match access to them by type. Init
 * fixes the hand sizes and builds the pools, and from then on dealing and refilling go through the
 * server manager, on the master alone.
 */
#include "battle/match/orbs/OrbManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/orbs/OrbServerManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/MatchLooks.h"
#include "devtools/battle/UIDevOrbPanelController.h"
#include "foundation/config/Globals.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {

GORATH_REGISTER(OrbManager);

void OrbManager::Describe(Fields<OrbManager>& fields) {
    fields.Base<Component>();
    fields.Add("numUnitOrbs", &OrbManager::numUnitOrbs);
    fields.Add("numSpellOrbs", &OrbManager::numSpellOrbs);
}

void OrbManager::Awake() {
    // Update and FillDeck use this without a null check, so it has to be found before either runs
    // on the master.
    serverManager = GetComponent<OrbServerManager>();
}

void OrbManager::Init(PlayerController* owner) {
    player = owner;
    if (Globals::devMode()) {
        if (player->isLocalPlayer()) ShowDeveloperPanel();
        return;
    }

    const Ref<StaticDataManager> data = StaticDataManager::instance();
    const int gorathID = player->settings.gorathID;
    // A hand gets no more slots than there are orbs to fill them: 2 wanted with 1 available gives
    // one slot. The numbers must be cut before the pools are built, because a pool sizes its hand
    // in its constructor.
    numUnitOrbs = std::min(numUnitOrbs, data->GetNumberOfOrbs(OrbType::Unit, gorathID));
    numSpellOrbs = std::min(numSpellOrbs, data->GetNumberOfOrbs(OrbType::Spell, gorathID));
    orbPools = {{OrbType::Unit, numUnitOrbs, owner}, {OrbType::Spell, numSpellOrbs, owner}};
    if (player->isLocalPlayer()) MatchLooks::current().InitHand(numUnitOrbs, numSpellOrbs);
}

void OrbManager::ShowDeveloperPanel() {
    numUnitOrbs = static_cast<int>(player->gorathData()->units.size());
    numSpellOrbs = static_cast<int>(player->gorathData()->spells.size());
    UIDevOrbPanelController::instance()->Init(*player);
    MatchLooks::current().HideHand();
}

OrbPool* OrbManager::GetOrbPool(OrbType orbType) {
    const auto pool = std::ranges::find(orbPools, orbType, &OrbPool::orbType);
    // The pointer leads into the vector, so it holds just until orbPools is assigned again.
    if (pool != orbPools.end()) return &*pool;
    Log::Error("Cannot get orb pool for: " + EnumName(orbType));
    return nullptr;
}

void OrbManager::FillDeck(OrbPool& orbPool) {
    if (PlayerManager::isServer()) serverManager->FillDeck(*player, orbPool);
}

void OrbManager::Update() {
    if (PlayerManager::isServer()) serverManager->ManualUpdate();
}

}  // namespace gorath
