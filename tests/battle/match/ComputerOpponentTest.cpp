/*
 * Puts the computer opponent on small hand-made boards and checks what it decides. The fixture
 * starts a battle with one default AI profile at difficulty 1. Tests about the choice of a lane
 * place units and cannons and then ask AIMainTactic::Evaluate through WouldPlay, without waiting
 * for the computer to act. The others drive the running match or its AIController to look at play
 * from the hand, mana income and waiting times.
 */
#include <tuple>

#include "battle/match/ai/AIController.h"
#include "battle/match/ai/AIMainTactic.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/orbs/OrbNetworkManager.h"
#include "battle/match/orbs/OrbPool.h"
#include "battle/simulation/cannons/CannonNetworkController.h"
#include "battle/simulation/units/UnitManager.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

class ComputerOpponentTest : public BattleTest {
protected:
    void SetUp() override {
        tuning().aiProfiles = {AIProfileData{}};
        StartBattle();
        remote().aiController->difficulty = 1;
    }

    static bool WouldPlay(const IOrbData& data, int laneID) {
        // Mana is put back to 10 before the question, so two answers within a test differ by the
        // board or the settings and not by what the computer can pay.
        SetStat(remote(), PlayerStatType::Mana, 10);
        const Orb orb(&data, &remote());
        return AIMainTactic::Evaluate(remote(), &orb, laneID);
    }

    static void GiveCannon(int laneID, int playerID) {
        CannonNetworkController::instance()->SetOwner(laneID, playerID, /*isSpell=*/false);
    }
};

TEST_F(ComputerOpponentTest, ItReinforcesOnlyALaneThatItIsNotWinning) {
    const UnitData& grunt = UnitKind("Grunt");
    AddUnit(remoteID, "Grunt", 0, 5).health = 30;
    UnitController& enemy = AddUnit(localID, "Grunt", 0, 5);
    // At 30 health against 25 the computer is ahead and holds back. At 30 against 30 the lane is
    // level, which counts as not winning.
    enemy.health = 25;
    EXPECT_FALSE(WouldPlay(grunt, 0));
    enemy.health = 30;
    EXPECT_TRUE(WouldPlay(grunt, 0));
    // The units are still level at 30, so the cannon alone turns the answer.
    GiveCannon(0, remoteID);
    EXPECT_FALSE(WouldPlay(grunt, 0));
}

TEST_F(ComputerOpponentTest, ItPlaysAnOrbThatATutorialStoryHandedOut) {
    // Such an orb is not told its slot, which the computer once sent as if it were.
    OrbManager& orbs = *remote().orbManager;
    orbs.isAcivated = false;
    // With every hand emptied, the orb drawn into slot 1 below is the one that the computer can
    // play, and the single unit counted at the end must come from it.
    for (OrbPool& pool : orbs.orbPools) std::ranges::fill(pool.hand, nullptr);
    OrbNetworkManager::instance()->DrawTutorialOrb(remoteID, OrbType::Unit, UnitKind("Grunt").ID, 1,
                                                   0);
    SetStat(remote(), PlayerStatType::Mana, 10);
    WakeComputer();
    const OrbPool& units = *orbs.GetOrbPool(OrbType::Unit);
    EXPECT_TRUE(StepUntil([&] { return !units.hand[1]; }, 20));
    EXPECT_EQ(std::ranges::count(UnitManager::instance()->allActiveUnits, remoteID,
                                 &UnitController::playerID),
              1);
}

TEST_F(ComputerOpponentTest, MistakesComeAtTheProfilesRate) {
    // The enemy holds lane 0 and the computer lane 1, so the sound choice is lane 0 and a play on
    // lane 1 is counted as the mistake.
    GiveCannon(0, localID);
    GiveCannon(1, remoteID);
    for (const auto& [difficulty, expected] : {std::pair{0.0f, 4}, {1.0f, 0}}) {
        remote().aiController->difficulty = difficulty;
        int mistakes = 0;
        for (int round = 0; round < 10; ++round) {
            const bool defendsSafeLane = WouldPlay(UnitKind("Grunt"), 1);
            // Both lanes are asked about within one round, before the pool moves on: a mistake
            // turns both answers round, so exactly one lane is accepted either way.
            EXPECT_NE(WouldPlay(UnitKind("Grunt"), 0), defendsSafeLane);
            mistakes += defendsSafeLane;
            AIMainTactic::UpdateMistakePool();
        }
        EXPECT_EQ(mistakes, expected);
    }
}

TEST_F(ComputerOpponentTest, SpellsWaitForAnArmyATowerAndAGoodTarget) {
    AddUnit(localID, "Grunt", 0, 5);
    AddUnit(localID, "Grunt", 1, 5);
    UnitController& own = AddUnit(remoteID, "Grunt", 1, 5);
    AddUnit(remoteID, "Grunt", 2, 5);
    EXPECT_FALSE(WouldPlay(SpellNamed("Fireball"), 0));
    // A cannon on lane 2 is enough to release the Fireball for lane 0. Lane 2 itself stays
    // refused, as no enemy stands there.
    GiveCannon(2, remoteID);
    EXPECT_TRUE(WouldPlay(SpellNamed("Fireball"), 0));
    EXPECT_FALSE(WouldPlay(SpellNamed("Fireball"), 2));

    // Lane 0 holds an enemy alone, while on lane 1 a Grunt of the computer's own stands beside the
    // enemy.
    EXPECT_TRUE(WouldPlay(SpellNamed("Boulder"), 0));
    EXPECT_FALSE(WouldPlay(SpellNamed("Boulder"), 1));

    EXPECT_FALSE(WouldPlay(SpellNamed("Freeze"), 1));
    own.state = UnitState::Attack;
    EXPECT_TRUE(WouldPlay(SpellNamed("Freeze"), 1));
}

TEST_F(ComputerOpponentTest, ItsManaComesFasterTheHarderItPlays) {
    tuning().manaRegenTime = 2;
    // Just before and just after 1.05 times the interval at difficulty 0, 0.95 times at 1.
    for (const auto& [difficulty, before, after] :
         {std::tuple{0.0f, 2.06, 2.14}, {1.0f, 1.86, 1.94}}) {
        remote().aiController->difficulty = difficulty;
        SetStat(remote(), PlayerStatType::Mana, 3);
        StepSeconds(before);
        EXPECT_EQ(Stat(remote(), PlayerStatType::Mana), 3) << "at difficulty " << difficulty;
        // With an interval of 2 the points are due at 2.1 and 1.9 seconds, so each has to fall
        // within this last step of 0.08 seconds.
        StepSeconds(after - before);
        EXPECT_EQ(Stat(remote(), PlayerStatType::Mana), 4) << "at difficulty " << difficulty;
    }
}

TEST_F(ComputerOpponentTest, LostHealthShortensItsWaits) {
    // The samples lie on one line: a hundredth of the wait goes for each point of health below 51.
    // At 45 that is six points, 40 - 6 * 0.4 = 37.6.
    for (const auto& [health, wait] : {std::pair{45, 37.6f}, {50, 39.6f}, {51, 40.0f}}) {
        SetStat(remote(), PlayerStatType::Health, health);
        EXPECT_FLOAT_EQ(remote().aiController->CalculateModifiedTime(40), wait);
    }
}

}  // namespace

}  // namespace gorath
