/*
 * Turns allowed orbs into decks and empty hand slots into timed deals. FillDeck builds a deck
 * weighted by rarity; each pass of ManualUpdate then looks for empty slots, lets the tutorial's
 * story decide about a human's slot first, and otherwise draws from the deck through Deal. Decks
 * and deals both go out through OrbNetworkManager. The two halves share firstRun, so the first
 * unit deck has to be filled before the first complete pass, or it gets no ancient unit.
 */
#include "battle/match/orbs/OrbServerManager.h"

#include <algorithm>
#include <utility>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/orbs/OrbNetworkManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/session/TutorialRules.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/scene/Random.h"
#include "foundation/collections/QVTools.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

constexpr int noOrb = -1;
constexpr float firstDealStagger = 0.2f;

/// Whether a tutorial story wants no more orbs in this hand than there are cannons left to take.
bool IsHandCapped(const CoreGameTutorialController& tutorial, const OrbPool& pool) {
    if (!tutorial.HasAction(TutorialActionType::OnlySpawnOnUncaptured)) return false;
    const auto filled = pool.handSize - std::ranges::count(pool.hand, nullptr);
    const auto laneCount = std::ssize(LaneManager::instance()->laneControllers);
    // With three lanes, one of them captured, two orbs in hand give 3 - 1 <= 2 and the hand is
    // capped; with one orb the deal goes on.
    return laneCount - tutorial.NumberOfCapturedOrAboutTo() <= filled;
}

/// Lets a tutorial story decide what becomes of a human's empty slot. True when it did.
bool DealByStory(const OrbPool& pool, int slot) {
    if (pool.player->isAI()) return false;
    const CoreGameTutorialController& tutorial = *CoreGameTutorialController::instance();
    // The slot counts as settled but stays empty, so the next pass asks about it again.
    if (IsHandCapped(tutorial, pool)) return true;

    const int orbID = tutorial.IsOrbTypeLimited(pool.orbType);
    if (orbID == noOrb) return false;
    OrbNetworkManager::instance()->DrawTutorialOrb(
        pool.player->playerID(), pool.orbType, orbID, slot,
        TimeManager::networkTime() + tutorial.GetLimitedOrbsSpawnTime());
    return true;
}

void InsertAncient(std::vector<int>& deck, int ancientID) {
    const Vector2 seed = InterfaceStaticData::gameSettings()->ancientSeed;
    const int drawn = Random::Range(Math::ToInt(seed.x - 1), Math::ToInt(seed.y - 1));
    const int last = static_cast<int>(deck.size()) - 1;
    // The draw excludes its upper bound: a seed of 3 to 6 gives index 2, 3 or 4. In a shorter deck
    // the ancient goes just before the last orb, and the outer max turns the -1 of an empty deck
    // into 0.
    deck.insert(deck.begin() + std::max(0, std::min(drawn, last)), ancientID);
}

}  // namespace

GORATH_REGISTER(OrbServerManager);

void OrbServerManager::Awake() {
    orbManager = GetComponent<OrbManager>();
}

void OrbServerManager::ManualUpdate() {
    if (!orbManager->isAcivated || orbManager->orbPools.empty()) return;
    float stagger = 0;
    for (OrbPool& pool : orbManager->orbPools) {
        if (TutorialRules() &&
            !CoreGameTutorialController::instance()->IsAutoDrawActive(pool.orbType)) {
            continue;
        }
        for (int slot = 0; slot < pool.handSize; ++slot) {
            if (!pool.hand[slot] && !DealByStory(pool, slot)) Deal(pool, slot, stagger);
        }
    }
    // This also ends the first deal for a pool skipped above, whose orbs later wait the ordinary
    // cooldown.
    firstRun = false;
}

void OrbServerManager::Deal(OrbPool& pool, int slot, float& stagger) {
    const OrbPool::Draw draw = pool.GetOrbFromDeck();
    // Leaving before the stagger grows means that a failed draw opens no gap between ready times.
    if (draw.orbID == noOrb) return;

    const CoreGameSettingsData& tuning = *InterfaceStaticData::gameSettings();
    float wait = pool.orbType == OrbType::Unit ? tuning.unitOrbCoolDown : tuning.spellOrbCoolDown;
    if (firstRun) {
        wait = tuning.firstOrbCoolDown + stagger;
        stagger += firstDealStagger;
    }
    OrbNetworkManager::instance()->MoveOrbFromDeckToHand(pool.player->playerID(), pool.orbType,
                                                         draw.orbID, draw.deckIndex, slot,
                                                         TimeManager::networkTime() + wait);
}

void OrbServerManager::FillDeck(PlayerController& player, OrbPool& orbPool) {
    if (orbPool.allowedOrbIDs().empty()) return;
    std::vector<int> deck;
    for (const int orbID : orbPool.allowedOrbIDs()) {
        const IOrbData* data = InterfaceStaticData::GetOrbData(orbPool.orbType, orbID);
        // Rarity is the number of copies: 3 puts the id in three times, 0 or less leaves it out.
        // Without the max, a negative count would become a huge unsigned one.
        if (data) deck.insert(deck.end(), std::max(0, data->orbRarity()), orbID);
    }
    if (!Globals::devMode()) QVTools::ShuffleList(deck);

    // The ancient goes in after the shuffle, which would otherwise move it out of its drawn range.
    if (firstRun && orbPool.orbType == OrbType::Unit) {
        const int ancientID = GetAncientUnitID(player);
        if (ancientID != noOrb) InsertAncient(deck, ancientID);
    }
    OrbNetworkManager::instance()->FillDeck(player.playerID(), orbPool.orbType, std::move(deck));
}

// The computer's draw is not stored, so a second call can give another answer.
int OrbServerManager::GetAncientUnitID(const PlayerController& player) {
    if (!player.isAI() || TutorialRules()) return player.settings.ancientUnit;

    const AIProfileData& profile = AIController::Profile();
    const bool facesAncient = PlayerManager::GetLocalPlayer()->settings.ancientUnit != noOrb;
    const float chance = player.aiController->AtDifficulty(
        facesAncient ? profile.ifPlayerAncientChance : profile.noPlayerAncientChance);
    // A chance of 0.3 lets a drawn value of 0.2 through and turns 0.5 away.
    if (Random::Value() > chance) return noOrb;

    const std::vector<UnitData*> ancients = InterfaceStaticData::GetAncientUnits(false);
    if (ancients.empty()) return noOrb;
    return ancients[Random::Range(0, static_cast<int>(ancients.size()))]->orbID();
}

}  // namespace gorath
