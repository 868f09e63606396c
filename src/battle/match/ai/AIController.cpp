/*
 * Drives a computer player through a repeating task that Init starts and BattleEnded stops. Each
 * round passes MayAct and then considers the mana potion, the hero power and one orb, in that
 * order, so an earlier play can make a later one impossible. The potion, the power and the orbs
 * each have a next allowed time, kept in network time and drawn at random from the profile at the
 * current difficulty. Greetings and answers to emotes run as tasks of their own beside the
 * evaluation.
 */
#include "battle/match/ai/AIController.h"

#include <algorithm>
#include <array>

#include "base/reflect/Fields.h"
#include "battle/hud/InterfaceIngame.h"
#include "battle/match/ai/AIMainTactic.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/session/TutorialRules.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "engine/scene/Random.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

constexpr std::array emoteGreetingsIDs{4, 7};
/// Long enough for the intro to be over.
constexpr float greetingDelay = 12;

}  // namespace

GORATH_REGISTER(AIController);

const AIProfileData& AIController::Profile() {
    // Static, because the function returns a reference to it.
    static const AIProfileData fallback;
    const auto& profiles = InterfaceStaticData::gameSettings()->aiProfiles;
    return profiles.empty() ? fallback : profiles.front();
}

void AIController::Init(PlayerController* driven) {
    player = driven;
    // Taken from the local player's settings, not from those of the player driven here.
    difficulty = PlayerManager::GetLocalPlayer()->settings.matchingAIDifficulty;
    aiProfile = Profile();
    // The three waits read the player, the difficulty and the profile, so they must come after the
    // lines above.
    SetNextManaPotionTime();
    SetNextGorathPowerTime();
    SetNextOrbActivationTime();
    // In dev mode the waits are set, but no task is started and no emote is listened for.
    if (Globals::devMode()) return SetEnabled(false);

    InGameEvents::OnEmoteReceived().Connect(this, &AIController::OnEmoteReceived);
    // Must be set before a greeting or an answer starts, since both draw their pause from it.
    emoteHesitation = InterfaceStaticData::gameSettings()->hesitationRangeInSecs;
    if (!TutorialRules()) StartTask(CoGreet());
    evaluation = StartTask(CoEvaluate());
}

void AIController::BattleEnded() {
    evaluation.Stop();
    SetEnabled(false);
}

void AIController::SetNextManaPotionTime() {
    nextManaPotionTime = NextSpecialOrbTime();
}

void AIController::SetNextGorathPowerTime() {
    nextGorathPowerTime = NextSpecialOrbTime();
}

double AIController::NextSpecialOrbTime() const {
    // The profile gives both ends of the wait as pairs, which the difficulty turns into single
    // numbers before the draw.
    const float wait = Random::Range(AtDifficulty(aiProfile.specialOrbActivationMinDelay),
                                     AtDifficulty(aiProfile.specialOrbActivationMaxDelay));
    return TimeManager::networkTime() + CalculateModifiedTime(wait);
}

void AIController::SetNextOrbActivationTime() {
    // Unlike the wait for the potion and the power, this one is not shortened by lost health.
    const float wait = Random::Range(AtDifficulty(aiProfile.orbActivationMinDelay),
                                     AtDifficulty(aiProfile.orbActivationMaxDelay));
    nextActivationTime = TimeManager::networkTime() + wait;
}

float AIController::CalculateModifiedTime(float delaySpan) const {
    const float lost = static_cast<float>(player->settings.startingHealth) -
                       static_cast<float>(player->stats->GetStatValue(PlayerStatType::Health));
    // With 100 health at the start and 60 now, 40 are lost and the factor is 1 - 41/100, so a wait
    // of 10 becomes 5.9. An unhurt player already waits one percent less. A loss below 0 or above
    // 98 returns the span unchanged, which keeps the factor from reaching zero or turning
    // negative.
    return lost >= 0 && lost <= 98 ? delaySpan * (1 - (lost + 1) / 100) : delaySpan;
}

std::vector<std::shared_ptr<Orb>> AIController::GetOrbs() const {
    std::vector<std::shared_ptr<Orb>> orbs;
    for (const OrbPool& pool : player->orbManager->orbPools) {
        orbs.insert(orbs.end(), pool.hand.begin(), pool.hand.end());
    }
    return orbs;
}

Task AIController::CoEvaluate() {
    for (;;) {
        if (MayAct()) {
            ConsiderManaPotion();
            ConsiderGorathPower();
            ConsiderOrbs();
        }
        // The wait follows the round, so the first round does not have to sit through it. The
        // setting is read again each time.
        co_await Seconds(InterfaceStaticData::gameSettings()->manaRegenTime);
    }
}

// The orb wait is tested here for the whole round, so after an orb has been chosen the potion and
// the power are held back as well.
bool AIController::MayAct() const {
    return GameSceneController::instance()->isInSession &&
           TimeManager::networkTime() >= nextActivationTime &&
           !CoreGameTutorialController::instance()->IsAIDisabled();
}

void AIController::ConsiderManaPotion() {
    if (!player->CanActivateManaPotion() || nextManaPotionTime >= TimeManager::networkTime())
        return;
    const PlayerStatsEntity& mana = *player->stats->GetStat(PlayerStatType::Mana);
    // Drinks only below half of the maximum: with a maximum of 10, at 4 mana but not at 5. A
    // refusal leaves the time as it is, so the next round asks again.
    if (static_cast<float>(mana.CurrentValue) >= mana.minMaxValue.y / 2) return;
    PlayerNetworkController::instance()->ActivateManaPotion(player->playerID());
    SetNextManaPotionTime();
}

void AIController::ConsiderGorathPower() {
    if (!player->CanActivateGorathPower() || nextGorathPowerTime >= TimeManager::networkTime())
        return;
    // The power lies in no hand, so a temporary orb stands for it and goes through the same
    // judgement as the others, for lane 0.
    const Orb power(InterfaceStaticData::GetSpellData(player->gorathData()->specialPower.orbID),
                    player);
    if (!AIMainTactic::Evaluate(*player, &power, 0)) return;
    PlayerNetworkController::instance()->ActivateGorathPower(player->playerID());
    SetNextGorathPowerTime();
}

// Collects each pair of orb and lane that passes, then draws one pair. An orb that suits three
// lanes is therefore three times as likely as one that suits a single lane.
void AIController::ConsiderOrbs() {
    struct Play {
        std::shared_ptr<Orb> orb;
        int laneID;
    };
    std::vector<Play> plays;
    for (const std::shared_ptr<Orb>& orb : GetOrbs()) {
        for (const Ref<LaneController>& lane : LaneManager::instance()->laneControllers) {
            // Empty hand slots arrive as null, which Evaluate turns down.
            if (AIMainTactic::Evaluate(*player, orb.get(), lane->laneID))
                plays.push_back({orb, lane->laneID});
        }
    }
    // Without a play neither the wait nor the mistake pool is touched, so the next round starts
    // from the same state.
    if (plays.empty()) return;

    const auto& [orb, laneID] = plays[Random::Range(0, static_cast<int>(plays.size()))];
    // The potion and the power of this round came first; play only what still holds.
    // The slot is looked up, since an orb that a tutorial story hands out does not know its own.
    const int slot = SlotOf(*orb);
    if (slot >= 0 && orb->data && orb->CanOrbBeActivated() && orb->IsOrbAllowed(laneID))
        InterfaceIngame::ActivateOrb(*player, slot, orb->orbType(), orb->orbID(), laneID);
    // The wait is renewed and a mistake entry used up even when the chosen orb could no longer be
    // played.
    SetNextOrbActivationTime();
    AIMainTactic::UpdateMistakePool();
}

// Compares addresses, so a second orb with the same data is not mistaken for this one. The index
// counts within one pool and both pools start at 0, which is why the caller passes the orb type
// along with the slot.
int AIController::SlotOf(const Orb& orb) const {
    for (const OrbPool& pool : player->orbManager->orbPools) {
        const auto found = std::ranges::find_if(
            pool.hand, [&](const std::shared_ptr<Orb>& held) { return held.get() == &orb; });
        if (found != pool.hand.end()) return static_cast<int>(found - pool.hand.begin());
    }
    return -1;
}

float AIController::Hesitation() const {
    return Random::Range(emoteHesitation.x, emoteHesitation.y);
}

Task AIController::CoGreet() {
    co_await Seconds(greetingDelay + Hesitation());
    // A match whose opponent is slow to come begins later than the delay allows for, and there is
    // nobody to greet before it does.
    while (!GameSceneController::instance()->isIntroStarted) co_await NextFrame();
    const int emoteID =
        emoteGreetingsIDs[Random::Range(0, static_cast<int>(emoteGreetingsIDs.size()))];
    MatchLooks::current().DisplayEmote(player->playerID(), emoteID);
}

void AIController::OnEmoteReceived(int) {
    // Outside the tutorial each emote is drawn for separately and starts its own task, so several
    // answers can be pending at once.
    if (TutorialRules()) return;
    if (Random::Value() <= InterfaceStaticData::gameSettings()->generalEmoteChance)
        StartTask(CoAnswerEmote());
}

Task AIController::CoAnswerEmote() {
    co_await Seconds(Hesitation());
    MatchLooks::current().DisplayRandomEmote(player->playerID());
}

}  // namespace gorath
