/*
 * Covers the register of units, from handing out IDs and answering queries to dropping bad calls
 * and clearing the field, and then the split of authority between two peers. The first tests act
 * on a local simulation through units() and network(). The later ones start a whole battle, and
 * the online ones feed in the opponent's calls with ReportCall followed by a Step, so that the
 * call is handled before anything is checked. Their StartOnlineBattle argument decides whether
 * this side is the master.
 */
#include "support/game/SimulationTest.h"

#include "battle/match/ai/AIController.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/calls/Warrants.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/spells/effects/SpellEffectTransform.h"
#include "engine/room/RoomClient.h"
#include "gamedata/spells/UnitSpellData.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

using UnitRegistry = SimulationTest;

TEST_F(UnitRegistry, IDsCycleSkippingZeroAndThoseInUseUntilAllAreTaken) {
    const int kind = Dummy();
    for (int id = 1; id <= 255; ++id) ASSERT_EQ(Place(kind, us).networkID(), id);
    // Zero means that no ID is free, which is why the cycle never hands it out. The AddUnit that
    // follows must then add nothing, not reuse an ID.
    EXPECT_EQ(units().GetNextUnitNetworkID(), 0);
    network().AddUnit(us, kind, 0, Now(), 0);
    EXPECT_EQ(units().allActiveUnits.size(), 255U);

    Remove(*units().GetUnit(7));
    // The cycle has long passed 7, so finding it shows that the search wraps round and tries every
    // ID before it gives up.
    EXPECT_EQ(units().GetNextUnitNetworkID(), 7);
    EXPECT_EQ(units().GetMaxUnitCount(), 255);
}

TEST_F(UnitRegistry, QueriesHideTheBurrowedFromEnemiesAndTheDistantFromTheComputer) {
    const int kind = Dummy();
    Place(kind, us, 1);
    UnitController& inLane = Place(kind, us, 11);
    UnitController& burrowed = Place(kind, us, 11, 0);
    burrowed.behaviourController->SetIsUnderGround(true);
    const auto seenBy = [&](int player) {
        return units().GetUnits(player, PlayerTargetType::All, 1, false, true, LaneTargetType::All);
    };

    EXPECT_EQ(seenBy(us).size(), 3U);
    EXPECT_EQ(seenBy(them).size(), 2U);
    // Nothing but this flag changes between the two queries. The unit at 1 is at the far end of
    // the lane for the other player and drops out; the one at 11 stays.
    Player(them).settings.isAI = true;
    EXPECT_EQ(seenBy(them), UnitList{&inLane});
    Player(them).settings.isAI = false;

    const UnitIDList ids{burrowed.networkID(), 99, inLane.networkID(), burrowed.networkID()};
    // The answer follows the order in which the units were added, not that of the request. The
    // unknown 99 is skipped, and an ID named twice yields its unit twice.
    EXPECT_EQ(units().GetUnits(ids), (UnitList{&inLane, &burrowed, &burrowed}));
}

TEST_F(UnitRegistry, CallsWithValuesThatNameNothingAreDropped) {
    const int kind = Dummy();
    const std::uint8_t id = Place(kind, us, 6).networkID();
    ExpectError("Dropped the call");
    AllowError("Cannot find");
    // Each of the nine calls carries one value that names nothing, such as player 77 or lane 3
    // where lanes run from 0 to 2, and the rest is valid. The count of nine thus shows that every
    // kind of value is checked.
    network().AddUnit(77, kind, 0, Now(), 0);
    network().AddUnit(us, 9999, 0, Now(), 0);
    network().AddUnit(us, kind, 3, Now(), 0);
    network().QueueUnit(us, kind, -1, Now());
    network().SetLane(id, 3, 5);
    network().SetPlayer(id, 77);
    network().ChangeState(id, static_cast<UnitState>(9), 0);
    network().SetAttackType(id, static_cast<UnitAttackType>(3));
    network().QueueAbility(id, 0, {});
    EXPECT_EQ(RoomClient::instance().droppedCalls(), 9);

    // A unit that has just left is nobody's fault.
    network().ChangeHealth(id, 200, -1);
    network().ReachVillage(200);
    EXPECT_EQ(RoomClient::instance().droppedCalls(), 9);
    EXPECT_EQ(units().allActiveUnits.size(), 1U);
    // The rejected lane change carried position 5 and the rejected state change 0, so an untouched
    // 6 shows that no call was applied in part.
    EXPECT_EQ(units().GetUnit(id)->laneT, 6);
}

// A rule of the game that both peers keep alike, not a slip to be mended.
TEST_F(UnitRegistry, AUnitRemovedInAPassMakesTheOneBehindItMissThatPass) {
    const int walker = Kind({.speed = 1});
    // The order of placement is the order of the pass: leaving, behind, last. Separate lanes keep
    // the three from blocking one another, so a walker that stands still can only have been
    // skipped.
    UnitController& leaving = Place(Dummy(), us, 1);
    UnitController& behind = Place(walker, us, 1, 0);
    UnitController& last = Place(walker, us, 1, 2);
    Step();
    leaving.SetIsDying(false, Now());
    const float behindAt = behind.laneT;
    const float lastAt = last.laneT;

    // The removal happens during this pass and the next unit in line moves up into the gap already
    // visited. The one after it is still reached, so only one unit loses a step.
    Step();
    ASSERT_TRUE(leaving.isInPool);
    EXPECT_EQ(behind.laneT, behindAt);
    EXPECT_GT(last.laneT, lastAt);
    Step();
    EXPECT_GT(behind.laneT, behindAt);
}

TEST_F(UnitRegistry, TheEndOfTheMatchClearsTheField) {
    UnitController& unit = Place(Kind({}), us, 6);
    PlaceFacing(Kind({.range = 9, .attack = UnitAttackType::Range}), unit, 0.5f);
    StepSeconds(1);
    // The two have been fighting for a second, so the clearing has to cope with targets and
    // attacks under way.
    GameSceneController::instance()->Surrender();
    StepSeconds(1);
    EXPECT_TRUE(units().allActiveUnits.empty());
    EXPECT_TRUE(unit.isInPool);
}

using UnitPreparation = BattleTest;

TEST_F(UnitPreparation, AHeroWithoutModelsIsReportedAndHoldsTheMatchBack) {
    InterfaceStaticData::GetGorathData(remoteSettings.gorathID)->referenceName = "Nobody";
    ExpectError("Cannot find the unit models of hero: Nobody");
    // Leaving out the first letter lets the pattern match further messages that write the name
    // with a small letter.
    AllowError("obody");
    connector().InitOfflinePlay(localSettings, remoteSettings);
    StepSeconds(3);
    EXPECT_FALSE(UnitManager::instance()->isInited);
}

using UnitReplication = BattleTest;

TEST_F(UnitReplication, TheOtherPeerDrawsFromTheFarSideOfTheIDCycle) {
    StartOnlineBattle(false);
    service->ReportCall(opponent, calls::AddUnit, 200, remoteID, UnitKind("Grunt").ID, 0, 0.0, 0.0f,
                        MixedArray());
    Step();
    // Half a cycle past 200, wrapped round at the top, gives 72. The two peers draw from opposite
    // sides, so units added at the same moment do not get the same ID.
    EXPECT_EQ(AddUnit(localID, "Grunt", 0, 0).networkID(), 72);
    EXPECT_EQ(AddUnit(localID, "Grunt", 0, 0).networkID(), 73);
    // Only the master's units move the shared position in the cycle; the two added here leave it
    // at 200.
    EXPECT_EQ(UnitManager::instance()->currentUnitNetworkID, 200);
}

TEST_F(UnitReplication, TheMastersCycleIgnoresTheOtherPeersUnits) {
    StartOnlineBattle(true);
    // A guest adds a unit only in place of one that its transform spell struck.
    const UnitController& struck = AddUnit(remoteID, "Grunt", 0, 0);
    const auto& hex = dynamic_cast<const UnitSpellData&>(SpellNamed("Hex"));
    // Without this warrant the reported AddUnit would be refused. The kind and position sent below
    // are therefore taken from the spell's effect and from the struck unit.
    remote().warrants->OnTargetsNamed(hex, {struck.networkID()});
    const int kind = dynamic_cast<const SpellEffectTransform&>(*hex.effects.at(0)).unit.orbID;
    service->ReportCall(opponent, calls::AddUnit, 128, remoteID, kind, 0, 0.0, struck.laneT,
                        MixedArray());
    Step();
    // Confirms that the guest's unit was accepted; otherwise the next line would prove nothing
    // about ignoring ID 128.
    ASSERT_TRUE(UnitManager::instance()->GetUnit(128));
    EXPECT_EQ(AddUnit(localID, "Grunt", 0, 0).networkID(), struck.networkID() + 1);
}

TEST_F(UnitReplication, TheOtherPeerWalksItsUnitsButDecidesNothing) {
    StartOnlineBattle(false);
    UnitController& ours = AddUnit(localID, "Grunt", 1, 6);
    AddUnit(remoteID, "Grunt", 1, 17);
    int sent = 0;
    RoomClient::instance().OnCallSent.Connect(&ours, [&](const RoomCall& call) {
        sent += call.name == calls::AddOrRemoveTargetUnit.name ||
                call.name == calls::ChangeState.name || call.name == calls::SetDying.name;
    });
    // With no health left and an enemy just ahead, at 17 on its side, the master would have much
    // to announce. This peer must send none of it and simply keep walking.
    ours.SetHealth(0);
    StepSeconds(1);
    EXPECT_GT(ours.laneT, 6.5f);
    EXPECT_EQ(sent, 0);

    // The master's word overrides the local walk: the unit is set back to 6.25 and, being idle, is
    // still there three steps later.
    service->ReportCall(opponent, calls::ChangeState, ours.networkID(), UnitState::Idle, 6.25f);
    Step(3);
    EXPECT_EQ(ours.laneT, 6.25f);
    // The handler writes to a local variable, so it must be disconnected before the test returns.
    RoomClient::instance().OnCallSent.DisconnectAll(&ours);
}

}  // namespace
}  // namespace gorath
