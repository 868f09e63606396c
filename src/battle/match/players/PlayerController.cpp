/*
 * Ties a player's settings, stats, orbs and skills together and decides whether this peer may act
 * for the player. Awake finds the components, Init fills them from the settings, and OnGameStart
 * starts the battle, in that order, since each step uses what the one before has set. From then on
 * FixedUpdate and the two Activate methods pass control to the client controller on the owner
 * side. The CoolDown methods store the ready times that the CanActivate methods compare with the
 * network clock.
 */
#include "battle/match/players/PlayerController.h"

#include "base/reflect/Fields.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/calls/Warrants.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/players/PlayerClientController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/results/PlayerResult.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitManager.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

GORATH_REGISTER(PlayerController);

// Both are defined here, where PlayerStats and Warrants are complete types; a unique_ptr cannot
// delete a type that is only forward declared, as in the header.
PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::Awake() {
    clientController = GetComponent<PlayerClientController>();
    orbManager = GetComponentInChildren<OrbManager>();
    skillPointManager = GetComponentInChildren<SkillPointManager>();
    gsc = GameSceneController::instance();
}

void PlayerController::Init(const PlayerGameSettings& playerSettings) {
    // Copied first because playerID(), isAI() and isLocalPlayer() answer from this record, and the
    // objects set up below are given this player.
    settings = playerSettings;
    skillPointManager->Init(*this);
    stats = std::make_unique<PlayerStats>(*this, settings);
    warrants = std::make_unique<Warrants>(*this);
    orbManager->Init(this);
    if (isAI()) ActivateAI();
    playerResult = std::make_shared<PlayerResult>(*this);
}

void PlayerController::ActivateAI() {
    settings.ActivateAI();
    aiController = gameObject()->AddComponent<AIController>();
    aiController->Init(this);
}

void PlayerController::OnGameStart() {
    stats->OnGameStart();
    warrants->OnBattleStart();
    if (isOwnerSide()) clientController->ClientStart();
}

void PlayerController::FixedUpdate() {
    // Regeneration and defeat go out as remote calls, so nothing is decided while the link is
    // down.
    if (gsc->isInSession && isOwnerSide() && RoomClient::instance().isConnected()) {
        clientController->ManualUpdate();
    }
}

void PlayerController::OnDestroy() {
    // The player may be destroyed before Init has made a result. As the result is shared it can
    // outlive the player, so logging is stopped explicitly.
    if (playerResult) playerResult->StopLogging();
}

bool PlayerController::isOwnerSide() const {
    return isLocalPlayer() || isAI() || Globals::devMode();
}

const GorathData* PlayerController::gorathData() const {
    return InterfaceStaticData::GetGorathData(settings.gorathID);
}

Ref<PlayerController> PlayerController::opponent() const {
    return PlayerManager::GetOppositePlayer(this);
}

void PlayerController::ActivateManaPotion() {
    if (isOwnerSide()) clientController->ActivateManaPotion();
}

void PlayerController::ActivateGorathPower() {
    if (isOwnerSide()) clientController->ActivateGorathPower();
}

bool PlayerController::CanActivateManaPotion() const {
    // A charge is needed even when the tutorial makes the use free. With a ready time of 120, a
    // potion is refused at 119.9 and allowed at 120.
    return stats->GetStatValue(PlayerStatType::ManaPotion) > 0 &&
           TimeManager::networkTime() >= manaPotionReadyTime;
}

bool PlayerController::CanActivateGorathPower() const {
    return stats->GetStatValue(PlayerStatType::GorathPower) > 0 &&
           TimeManager::networkTime() >= gorathPowerReadyTime;
}

bool PlayerController::HasGorathPowerTargets() const {
    const auto* power = dynamic_cast<const UnitSpellData*>(
        InterfaceStaticData::GetSpellData(gorathData()->specialPower.orbID));
    // A power that is no unit spell, or has no data, casts to null and counts as usable.
    if (!power || !power->requiresTargets) return true;
    const UnitList targets =
        UnitManager::instance()->GetUnits(playerID(), power->playerTarget, 0, /*onlyActive=*/true,
                                          /*includeDying=*/true, power->lanes);
    return !targets.empty();
}

void PlayerController::CoolDownManaPotion(double readyTime, bool updateCharges) {
    // Stored before the early return because CanActivateManaPotion needs it for a computer or
    // remote player too; only the button is limited to the local one.
    manaPotionReadyTime = readyTime;
    if (!isLocalPlayer() || Globals::devMode()) return;
    MatchLooks::current().CoolDownManaButton(
        readyTime, stats->GetStatValue(PlayerStatType::ManaPotion), updateCharges);
}

void PlayerController::CoolDownGorathPower(double readyTime, bool updateCharges) {
    gorathPowerReadyTime = readyTime;
    if (!isLocalPlayer() || Globals::devMode()) return;
    MatchLooks::current().CoolDownGorathPowerButton(
        readyTime, stats->GetStatValue(PlayerStatType::GorathPower), updateCharges);
}

}  // namespace gorath
