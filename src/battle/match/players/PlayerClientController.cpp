#include "battle/match/players/PlayerClientController.h"

#include "app/GameManager.h"
#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/GameNetworkController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/session/TutorialRules.h"
#include "battle/match/spells/SpellNetworkController.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "devtools/DevStartUpData.h"
#include "foundation/config/Globals.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/skills/SkillKinds.h"
#include "service/LocalPlayerManager.h"

namespace gorath {
namespace {

bool ArePotionsFree() {
    const TutorialRuleData* rules = TutorialRules();
    return rules && rules->freeManaBundles;
}

bool ArePowersFree() {
    const TutorialRuleData* rules = TutorialRules();
    return rules && rules->freeGorathPowers;
}

/// A use costs no charge while the tutorial is showing how it is done.
int ChargeCost(TutorialActionType demonstration) {
    return CoreGameTutorialController::instance()->HasAction(demonstration) ? 0 : 1;
}

void Change(const PlayerController& player, PlayerStatType statType, int amount) {
    PlayerNetworkController::instance()->ChangeStatValue(player.playerID(), amount, statType,
                                                         PlayerNetworkController::noLane, true);
}

double PotionReadyTime() {
    return TimeManager::networkTime() + InterfaceStaticData::gameSettings()->manaPotionCoolDown;
}

double PowerReadyTime() {
    return TimeManager::networkTime() + InterfaceStaticData::gameSettings()->gorathPowerCoolDown;
}

void ReportUse(ConsumableConstants consumable) {
    // A developer's charges are made up, and no service has been chosen.
    if (DevStartUpData::isDeveloperStart()) return;
    GameManager::PlayerProfile().UseConsumable(consumable, nullptr);
}

}  // namespace

GORATH_REGISTER(PlayerClientController);

void PlayerClientController::Describe(Fields<PlayerClientController>& fields) {
    fields.Base<Component>();
    fields.Add("allowGameOverInDevMode", &PlayerClientController::allowGameOverInDevMode);
}

void PlayerClientController::Awake() {
    playerController = GetComponent<PlayerController>();
    gsc = GameSceneController::instance();
}

void PlayerClientController::ClientStart() {
    const Ref<PlayerNetworkController> network = PlayerNetworkController::instance();
    const int playerID = playerController->playerID();
    network->CoolDownGorathPower(playerID, ArePowersFree() ? 0 : PowerReadyTime(),
                                 !ArePowersFree());
    network->CoolDownManaPotion(playerID, ArePotionsFree() ? 0 : PotionReadyTime(),
                                !ArePotionsFree());
}

void PlayerClientController::ManualUpdate() {
    RegenerateMana();
    ReportDefeat();
}

void PlayerClientController::RegenerateMana() {
    PlayerStatsEntity& mana = *playerController->stats->GetStat(PlayerStatType::Mana);
    if (static_cast<float>(mana.CurrentValue) >= mana.minMaxValue.y) return;

    if (TutorialRules() && !CoreGameTutorialController::instance()->isManaGainEnabled) {
        mana.ResetLastUpdateTime();
    } else if (TimeManager::networkTime() - mana.lastUpdateTime >= ManaInterval()) {
        Change(*playerController, PlayerStatType::Mana, 1);
    }
}

float PlayerClientController::ManaInterval() const {
    const float interval = InterfaceStaticData::gameSettings()->manaRegenTime;
    const Ref<AIController> computer = playerController->aiController;
    return computer ? interval * computer->AtDifficulty(computer->aiProfile.manaTickerMultiplier)
                    : interval;
}

void PlayerClientController::ReportDefeat() {
    if (gsc->isGameEnded || hasReportedOpponentsDefeat) return;
    if (Globals::devMode() && !allowGameOverInDevMode) return;
    // Both villages can fall within one exchange of messages. The master decides the health of
    // both, so when the guest's village has already fallen here the guest's report of its own
    // defeat is on its way; reporting the master's as well would have each peer handle its own
    // report first and believe that it lost. The guest always reports, so one of the two ends it.
    const Ref<PlayerController> opponent = playerController->opponent();
    if (PlayerManager::isServer() && opponent && !opponent->isOwnerSide() &&
        opponent->stats->GetStatValue(PlayerStatType::Health) <= 0) {
        AwaitOpponentsReport(*opponent);
        return;
    }
    opponentFellAt.reset();
    if (playerController->stats->GetStatValue(PlayerStatType::Health) > 0) return;
    GameNetworkController::instance()->HandleGameOver(playerController->playerID(),
                                                      PlayerResult::GameStateType::Lose);
}

void PlayerClientController::AwaitOpponentsReport(const PlayerController& opponent) {
    // A guest that never owns up to its defeat would keep the match going for ever, so once its
    // report is overdue the master, which brought the village down, reports the loss for it. An
    // honest guest's report names the same winner, and whichever comes second is ignored. The
    // battle's clock stands still while the link is silent, so a pause does not count.
    const double now = TimeManager::networkTime();
    if (!opponentFellAt) opponentFellAt = now;
    if (now - *opponentFellAt < opponentReportGrace) return;
    hasReportedOpponentsDefeat = true;
    GameNetworkController::instance()->HandleGameOver(opponent.playerID(),
                                                      PlayerResult::GameStateType::Lose);
}

void PlayerClientController::ActivateManaPotion() {
    PlayerController& player = *playerController;
    if (!player.CanActivateManaPotion()) return;

    const float skillBonus =
        player.skillPointManager->GetDefaultModifier(SPModifierType::ManaPotionAmount);
    Change(player, PlayerStatType::ManaPotion, -ChargeCost(TutorialActionType::ShowManaBundle));
    Change(player, PlayerStatType::Mana,
           InterfaceStaticData::gameSettings()->manaPotionEffect + Math::ToInt(skillBonus));
    GorathAudioManager::GetCoreGameAudio().manaPotion.Play(0);
    PlayerNetworkController::instance()->CoolDownManaPotion(player.playerID(), PotionReadyTime(),
                                                            true);
    InGameEvents::ManaCrystalUsed(player.isLocalPlayer(), ArePotionsFree());

    if (!player.isLocalPlayer()) return;
    if (!ArePotionsFree()) ReportUse(ConsumableConstants::ManaCharge);
    MatchLooks::current().ActivateManaCrystal();
}

void PlayerClientController::ActivateGorathPower() {
    PlayerController& player = *playerController;
    if (!Globals::devMode() && !player.CanActivateGorathPower()) return;

    Change(player, PlayerStatType::GorathPower, -ChargeCost(TutorialActionType::ShowGorathPower));
    SpellNetworkController::instance()->QueueSpell(
        player.playerID(), player.gorathData()->specialPower.orbID, 0, TimeManager::networkTime());
    PlayerNetworkController::instance()->CoolDownGorathPower(player.playerID(), PowerReadyTime(),
                                                             true);
    if (player.isLocalPlayer() && !ArePowersFree()) ReportUse(ConsumableConstants::PowerCharge);
    InGameEvents::GorathPowerUsed(player.isLocalPlayer(), ArePowersFree());
}

}  // namespace gorath
