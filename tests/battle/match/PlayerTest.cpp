/*
 * Checks one player's side of a battle: how orbs are dealt and played, how mana and potions refill
 * it, and how the settings of a computer opponent are derived. Tests that need a running match
 * change tuning and settings first, then call StartBattle, advance time with the Step functions
 * and read the result through local() and remote(). The tests of derived settings build
 * PlayerGameSettings directly and start no battle.
 */
#include <algorithm>
#include <set>

#include "app/GameManager.h"
#include "battle/hud/InterfaceIngame.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/results/PlayerResult.h"
#include "battle/simulation/units/UnitManager.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/meta/MetaGameData.h"
#include "service/LocalPlayerManager.h"
#include "support/ExpectedErrors.h"
#include "support/game/BattleTest.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

using enum PlayerStatType;

class PlayerTest : public BattleTest {
protected:
    // Returns the live pool, not a copy, so a test can rearrange the hand and deck that the next
    // Step deals from. It dereferences the local player, so call it after StartBattle.
    static OrbPool& Pool(OrbType type) { return *local().orbManager->GetOrbPool(type); }
};

TEST_F(PlayerTest, TheFirstDealIsStaggeredAndHoldsTheAncientOnce) {
    const int ancient = InterfaceStaticData::GetAncientUnits(false).at(0)->ID;
    localSettings.ancientUnit = ancient;
    StartBattle();
    Step();

    OrbPool& units = Pool(OrbType::Unit);
    const double first = units.hand[0]->readyTime;
    EXPECT_NEAR(first, TimeManager::networkTime() + tuning().firstOrbCoolDown, 0.05);
    // The offsets fit a stagger of 0.2 s per slot, counted through the units and then the spells:
    // 0, 0.2, 0.4 and 0.6.
    EXPECT_NEAR(units.hand[1]->readyTime, first + 0.2, 1e-4);
    EXPECT_NEAR(Pool(OrbType::Spell).hand[1]->readyTime, first + 0.6, 1e-4);

    // Filling a pool that has already been dealt from must leave exactly one ancient in the deck,
    // neither none nor two. The count leaves out the hand.
    local().orbManager->FillDeck(units);
    EXPECT_EQ(std::ranges::count(units.deck, ancient, &Orb::orbID), 1);
}

/// Whether the local player brings an ancient unit.
class ComputerAncientTest : public PlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(ComputerAncientTest, TheComputerBringsOneByTheChanceForWhatThePlayerBrings) {
    AIProfileData profile;
    // Chances of 1 and 0 take the luck out of the draw, so a single battle per parameter is
    // enough.
    profile.ifPlayerAncientChance = {1, 1};
    profile.noPlayerAncientChance = {0, 0};
    tuning().aiProfiles = {profile};
    const int ancient = InterfaceStaticData::GetAncientUnits(false).at(0)->ID;
    // An ID of -1 means that the player brings no ancient unit.
    localSettings.ancientUnit = GetParam() ? ancient : -1;
    StartBattle();
    Step();

    const OrbPool& units = *remote().orbManager->GetOrbPool(OrbType::Unit);
    // A hand slot can hold a null pointer, so the orb is tested before its data is read.
    const auto isAncient = [](const std::shared_ptr<Orb>& orb) {
        return orb && orb->data->orbIsAncient();
    };
    // The deal may already have moved the ancient from the deck to the hand, so both are counted.
    const auto count =
        std::ranges::count_if(units.deck, isAncient) + std::ranges::count_if(units.hand, isAncient);
    EXPECT_EQ(count, GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(PlayerBringsOne, ComputerAncientTest, testing::Bool());

TEST_F(PlayerTest, PlayingAnOrbPaysSpawnsAndDealsAnother) {
    StartBattle();
    Step();
    SetStat(local(), Mana, 9);
    // Holding a shared_ptr keeps the orb usable for the checks below after the hand has let go of
    // it.
    const std::shared_ptr<Orb> orb = Pool(OrbType::Unit).hand[1];
    InterfaceIngame::ActivateOrb(local(), 1, OrbType::Unit, orb->orbID(), 2);
    EXPECT_EQ(Stat(local(), Mana), 9 - orb->data->orbCost());
    EXPECT_EQ(UnitManager::instance()->allActiveUnits.at(0)->laneID(), 2);
    EXPECT_EQ(local().playerResult->unitsSpawned.at(orb->orbID()), 1);
    EXPECT_EQ(remote().playerResult->orbsUsedCount, 0);

    // The slot stays empty until the next Step deals into it, so playing the same index twice
    // without a step between finds no orb. The replacement then waits for unitOrbCoolDown, not for
    // firstOrbCoolDown.
    ExpectError("Cannot find orb at hand index: 1");
    InterfaceIngame::ActivateOrb(local(), 1, OrbType::Unit, orb->orbID(), 2);
    Step();
    EXPECT_NEAR(Pool(OrbType::Unit).hand[1]->readyTime,
                TimeManager::networkTime() + tuning().unitOrbCoolDown, 0.05);
}

TEST_F(PlayerTest, ABadDeckOrHandIndexIsLoggedAndChangesNothing) {
    StartBattle();
    Step();
    OrbPool& units = Pool(OrbType::Unit);
    // These are copies of the lists, and shared_ptr compares by address, so the final checks
    // notice an orb that was swapped for an equal one or moved to another place.
    const auto deck = units.deck;
    const auto hand = units.hand;
    const int orbID = deck.at(0)->orbID();
    struct Case {
        int deckIndex, handIndex;
    };
    // Each case breaks one index and keeps the other valid, below the range with -1 and beyond it
    // with 99, so neither check can hide behind the other.
    for (const Case c : {Case{-1, 0}, Case{99, 0}, Case{0, -1}, Case{0, 99}}) {
        ExpectError("Cannot move the orb");
        units.MoveFromDeckToHand(orbID, c.deckIndex, c.handIndex, 0);
    }
    for (const int handIndex : {-1, 99}) {
        ExpectError("Cannot find orb at hand index");
        units.ActivateOrb(handIndex, orbID, 0, 0);
    }
    EXPECT_EQ(units.deck, deck);
    EXPECT_EQ(units.hand, hand);
}

TEST_F(PlayerTest, TheDealSkipsWhatIsInTheHand) {
    StartBattle();
    Step();
    OrbPool& pool = Pool(OrbType::Unit);
    const int held = pool.hand[0]->orbID();
    const int other = pool.hand[1]->orbID();
    // With slot 1 emptied and the deck set to held, held, other, the deal has to pass over two
    // orbs whose ID is already in slot 0. It takes the third and leaves the two copies of held,
    // hence a deck size of 2.
    pool.hand[1] = nullptr;
    pool.deck.clear();
    pool.SetDeck(std::vector{held, held, other});
    Step();
    EXPECT_EQ(pool.hand[1]->orbID(), other);
    EXPECT_EQ(pool.deck.size(), 2u);
}

TEST_F(PlayerTest, ADeckTooSmallForTheHandLeavesASlotEmpty) {
    // Rarity is the number of copies that a unit puts into the deck, so 0 leaves Archer out. With
    // a Grunt rarity of 3, one Grunt would go to the hand and 2 would stay in the deck, unable to
    // fill slot 1 because their ID is already held.
    UnitKind("Archer").rarity = 0;
    localSettings.units = {UnitKind("Grunt").ID, UnitKind("Archer").ID};
    StartBattle();
    Step(10);
    EXPECT_EQ(Pool(OrbType::Unit).hand[1], nullptr);
    EXPECT_EQ(std::ssize(Pool(OrbType::Unit).deck), UnitKind("Grunt").rarity - 1);
}

TEST_F(PlayerTest, EachChangeOfManaRestartsItsRegeneration) {
    tuning().manaRegenTime = 1;
    StartBattle();
    SetStat(local(), Mana, 3);
    // The point at 1 s has passed and the next is 0.6 s under way. Had setting the mana to 0 not
    // restarted the wait, the point would arrive 0.4 s later and the check after 0.9 s would read
    // 1.
    StepSeconds(1.6);
    EXPECT_EQ(Stat(local(), Mana), 4);
    SetStat(local(), Mana, 0);
    StepSeconds(0.9);
    EXPECT_EQ(Stat(local(), Mana), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Stat(local(), Mana), 1);
}

TEST_F(PlayerTest, APotionNeedsItsCooldownAndACharge) {
    tuning().manaPotionCoolDown = 2;
    tuning().manaPotionEffect = 4;
    StartBattle();
    // Mana is emptied before each attempt, so what regenerated while waiting cannot be mistaken
    // for the potion's effect.
    const auto drink = [] {
        SetStat(local(), Mana, 0);
        PlayerNetworkController::instance()->ActivateManaPotion(localID);
        return Stat(local(), Mana);
    };
    // The first attempt of each round falls within the cooldown, which also runs from the start of
    // the match. After 2.1 s the potion works in two rounds, and in the third the charges have run
    // out.
    for (const int expected : {4, 4, 0}) {
        EXPECT_EQ(drink(), 0);
        StepSeconds(2.1);
        EXPECT_EQ(drink(), expected);
    }
    EXPECT_EQ(local().playerResult->manaChargeUsed, 2);
}

TEST_F(PlayerTest, AComputerOpponentDiffersByWholeUpgradeSteps) {
    UpgradeablesConstantsProperties& health =
        InterfaceStaticData::metaGameSettings()->UpgradeablesProperties.at(
            UpgradeablesConstants::HitPoints);
    // A health of 35 is three steps of 5 above 20. The computer may get from 25, two steps below,
    // up to 40, which is 20 plus one step for each of the four prices.
    health.startingUpgradeConstant = 20;
    health.upgradeMultipliers = 5;
    health.prices = {{0, {}}, {1, {}}, {2, {}}, {3, {}}};
    tuning().aiProfiles = {AIProfileData{}};
    localSettings.startingHealth = 35;
    localSettings.skillPoints.assign(6, 0);

    std::set<int> healths;
    std::set<std::size_t> skillCounts;
    // The draws are random, so many are collected. Comparing whole sets fails both on a value
    // outside the range and on one that never comes up.
    for (int i = 0; i < 100; ++i) {
        const PlayerGameSettings ai = PlayerGameSettings::CreateAI(localSettings);
        healths.insert(ai.startingHealth);
        skillCounts.insert(ai.skillPoints.size());
    }
    EXPECT_EQ(healths, (std::set{25, 30, 35, 40}));
    EXPECT_EQ(skillCounts, (std::set<std::size_t>{5, 6, 7}));

    // Skin indices past the hero's only skin fall back to it.
    GorathData& hero = *InterfaceStaticData::GetGorathData(localSettings.gorathID);
    hero.skins.resize(1);
    std::set<int> skins;
    for (int i = 0; i < 50; ++i) {
        skins.insert(PlayerGameSettings::CreateAI(localSettings, hero.ID).gorathSkinID);
    }
    EXPECT_EQ(skins, std::set{hero.skins.front()->skinID});
}

TEST_F(PlayerTest, ATutorialOpponentGoesEasierOnAPlayerWhoKeepsLosing) {
    TutorialMatchData match;
    const auto side = [&](bool isAI) {
        return PlayerGameSettings(match, "", "", isAI, 0, 50, 10, 0, 0, 0, 0, -1, {});
    };
    struct Case {
        int streak;
        float difficulty;
        float computers;
    };
    // One loss takes 0.05 off the computer's difficulty and a streak of three takes off 0.025. In
    // the last case 0.02 - 0.05 would be negative, so the result stops at 0. The human side keeps
    // the match's difficulty unchanged.
    for (const auto& [streak, difficulty, computers] :
         {Case{0, 0.5f, 0.5f}, {1, 0.5f, 0.45f}, {3, 0.5f, 0.475f}, {1, 0.02f, 0}}) {
        GameManager::PlayerProfile().Model->LostStreak = streak;
        match.rules.difficulty = difficulty;
        EXPECT_FLOAT_EQ(side(true).matchingAIDifficulty, computers)
            << "a losing streak of " << streak;
        EXPECT_FLOAT_EQ(side(false).matchingAIDifficulty, difficulty);
    }
}

TEST_F(PlayerTest, TheNextComputerHeroWrapsRoundAfterTheLastPlayableOne) {
    const std::vector<GorathData*> playable = InterfaceStaticData::GetAllGorathData(false);
    // With a single playable hero, front and back would be the same and playable[1] would not
    // exist.
    ASSERT_GE(playable.size(), 2u);
    PlayerGameSettings settings;
    settings.gorathID = playable.front()->ID;
    // The return value tells whether the choice wrapped round to the first hero. The orbs are
    // replaced along with the ID, so the new hero does not keep the old one's units or spells.
    EXPECT_FALSE(settings.SetNextAIGorath());
    EXPECT_EQ(settings.gorathID, playable[1]->ID);
    EXPECT_EQ(settings.units, playable[1]->GetAllowedOrbIDs(OrbType::Unit));

    settings.gorathID = playable.back()->ID;
    EXPECT_TRUE(settings.SetNextAIGorath());
    EXPECT_EQ(settings.gorathID, playable.front()->ID);
    EXPECT_EQ(settings.spells, playable.front()->GetAllowedOrbIDs(OrbType::Spell));
}

TEST_F(PlayerTest, TheComputerPlaysWithoutProfilesOrSkins) {
    // Both lists are emptied before CreateAI, which must then fall back to skin 0 instead of
    // reading a first element. The battle shows that the computer still gets as far as spawning a
    // unit.
    tuning().aiProfiles.clear();
    InterfaceStaticData::GetGorathData(localSettings.gorathID)->skins.clear();
    remoteSettings = PlayerGameSettings::CreateAI(localSettings, localSettings.gorathID);
    EXPECT_EQ(remoteSettings.gorathSkinID, 0);
    StartBattle();
    WakeComputer();
    EXPECT_TRUE(StepUntil([] { return remote().playerResult->unitsSpawnedCount > 0; }, 30));
}

}  // namespace

}  // namespace gorath
