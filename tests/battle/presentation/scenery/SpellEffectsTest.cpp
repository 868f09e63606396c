/*
 * Casts spells in a running battle and checks the pooled effects that they show: that they appear
 * for the right caster and unit, sit and face as they should, and return to their pools ready for
 * the next use. Most tests add units, step a frame so that these are in play, cast, and then poll
 * the pools' lists of lent objects by class. Units and effects are objects that get used again, so
 * many checks look at what one use leaves behind. Tests that run several cases in one battle wait
 * for the effects of one case to go before the next begins.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/conditions/SpellFXDeathMarchSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXFastAttackSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXFastRunController.h"
#include "battle/presentation/scenery/conditions/SpellFXFreezeSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXMuddyLaneController.h"
#include "battle/presentation/scenery/conditions/SpellFXRootsController.h"
#include "battle/presentation/scenery/conditions/SpellFXSpellShieldSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXSpiderWebController.h"
#include "battle/presentation/scenery/conditions/SpellFXStunConditionController.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/presentation/scenery/conditions/UnitVFXEvacuateController.h"
#include "battle/presentation/scenery/spells/SpellFXArcaneMissileController.h"
#include "battle/presentation/scenery/spells/SpellFXBoulderExplosion.h"
#include "battle/presentation/scenery/spells/SpellFXCaptureTower.h"
#include "battle/presentation/scenery/spells/SpellFXDeathMarchImpactController.h"
#include "battle/presentation/scenery/spells/SpellFXEvacuateLaneController.h"
#include "battle/presentation/scenery/spells/SpellFXFireballController.h"
#include "battle/presentation/scenery/spells/SpellFXFreezeImpactController.h"
#include "battle/presentation/scenery/spells/SpellFXHexController.h"
#include "battle/presentation/scenery/spells/SpellFXLightningBoltController.h"
#include "battle/presentation/scenery/spells/SpellHealFXController.h"
#include "battle/presentation/scenery/spells/VisualEffectsManager.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/GameObjectPoolController.h"
#include "foundation/pools/PoolManager.h"
#include "gamedata/spells/SpellData.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

class SpellEffectsTest : public BattleTest {
protected:
    SpellEffectsTest() {
        // The developers' hero has every unit.
        localSettings.gorathID = remoteSettings.gorathID = 5;
        localSettings.startingHealth = remoteSettings.startingHealth = 500;
        // The battle starts here, after the settings above are in place, so each test body begins
        // with it already running.
        StartBattle();
    }

    /// The effects of that class that are out of their pools.
    template <class T>
    static std::vector<T*> Shown() {
        // Matching is by dynamic_cast, so a base class gathers all its kinds: PooledFX finds every
        // lent effect, ISustainVFXController the sustained ones. The result is a snapshot of plain
        // pointers. An effect in it may go back to its pool later, and the list won't show that.
        std::vector<T*> shown;
        for (const auto& pool : PoolManager::instance()->pools) {
            for (Poolable* lent : pool->inUse) {
                if (auto* effect = dynamic_cast<T*>(lent)) shown.push_back(effect);
            }
        }
        return shown;
    }

    // Returns the base class, so that the instances for different effects have one function type
    // and fit into the same table column. The result is null when none is lent.
    template <class T>
    static PooledFX* FirstShown() {
        const std::vector<T*> shown = Shown<T>();
        return shown.empty() ? nullptr : shown.front();
    }

    // An effect that has no animator counts as playing as soon as it is lent. One that has an
    // animator must also have it active and enabled. With nothing lent the answer is false.
    template <class T>
    static bool IsPlaying() {
        return std::ranges::any_of(Shown<T>(), [](const T* effect) {
            return !effect->anim || effect->anim->isActiveAndEnabled();
        });
    }

    static Color Paint(const UnitController& unit, const char* property) {
        const auto body =
            unit.modelController->activeModel->GetComponentInChildren<SkinnedMeshRenderer>();
        return body->sharedMaterial()->GetColor(property);
    }

    /// Whether the shown effect of that class faces the other way than it was made, if one shows.
    template <class T>
    static std::optional<bool> IsMirrored() {
        // Keeps "not showing yet" apart from "showing, but not mirrored", so a caller can poll
        // until there is an answer and only then compare it.
        if (!IsPlaying<T>()) return std::nullopt;
        return Shown<T>().front()->transform()->localScale().x < 0;
    }

    // Returns 0.1 s after the minimum cast time, when the spell has taken effect. Tests that need
    // an earlier moment, such as a fireball in flight, call Cast and step the frames themselves.
    void CastAndLand(int playerID, const char* spell, int laneID) {
        Cast(playerID, SpellNamed(spell), laneID);
        StepSeconds(tuning().minimumSpellCastTime + 0.1);
    }
};

TEST_F(SpellEffectsTest, EverySpellShowsForBothSidesAndEveryEffectComesBack) {
    // Each spell lists the looks that must all be seen, in the order in which they are polled, so
    // an impact stands before the effect that lasts after it. An empty list asks for nothing, but
    // the spell is still cast and its effects must still clear.
    const std::map<std::string, std::vector<bool (*)()>> looks = {
        {"Fireball", {IsPlaying<SpellFXFireballController>}},
        {"Mud", {IsPlaying<SpellFXMuddyLaneController>}},
        {"Heal", {IsPlaying<SpellHealFXController>}},
        {"ArcaneMissile", {IsPlaying<SpellFXArcaneMissileController>}},
        {"Freeze",
         {IsPlaying<SpellFXFreezeImpactController>, IsPlaying<SpellFXFreezeSustainController>}},
        {"Rage",
         {IsPlaying<SpellFXFastAttackImpactController>,
          IsPlaying<SpellFXFastAttackSustainController>}},
        {"Hex", {IsPlaying<SpellFXHexController>}},
        {"CaptureTower", {IsPlaying<SpellFXCaptureTower>}},
        {"Boulder", {IsPlaying<SpellFXBoulderExplosion>}},
        {"Evacuate",
         {IsPlaying<SpellFXEvacuateLaneController>, IsPlaying<UnitVFXEvacuateController>}},
        {"SpellShield", {IsPlaying<SpellFXSpellShieldSustainController>}},
        {"Lightning",
         {IsPlaying<SpellFXLightningBoltController>, IsPlaying<SpellFXStunConditionController>}},
        {"DeathMarch",
         {IsPlaying<SpellFXDeathMarchImpactController>,
          IsPlaying<SpellFXDeathMarchSustainController>}},
        {"Roots", {IsPlaying<SpellFXRootsController>}},
        // These two are shown by their heroes.
        {"Sandstorm", {}},
        {"LaneLaser", {}},
    };
    for (const auto& spell : InterfaceStaticData::spells()) {
        for (const int casterID : {localID, remoteID}) {
            SCOPED_TRACE(spell->referenceName + " by " + std::to_string(casterID));
            // One unit on each side of the lane gives a target to spells meant for friends as well
            // as to those meant for enemies.
            for (const int playerID : {localID, remoteID}) AddUnit(playerID, "Colossus", 1, 5);
            Step();
            Cast(casterID, *spell, 1);
            // The lookup throws for a spell without an entry, so a spell added to the game data
            // fails here until it gets a row in the table.
            for (const auto isPlaying : looks.at(spell->referenceName))
                EXPECT_TRUE(StepUntil(isPlaying));
            StepSeconds(1);
            UnitManager::instance()->RemoveAllUnits();
            // Also keeps the cases apart, since an effect left over from this cast could pass for
            // one of the next. The name in the message is read only on failure, when the list
            // can't be empty.
            ASSERT_TRUE(StepUntil([] { return Shown<PooledFX>().empty(); }, 12))
                << Shown<PooledFX>().front()->name();
        }
    }
}

TEST_F(SpellEffectsTest, AnEffectOnAUnitFollowsItButKeepsItsOwnTurn) {
    for (const char* spell : {"Heal", "Freeze", "Rage", "DeathMarch"}) {
        SCOPED_TRACE(spell);
        std::vector<UnitController*> units;
        for (const int playerID : {localID, remoteID})
            units.push_back(&AddUnit(playerID, "Colossus", 1, 5));
        // With the units turned by 90 degrees, an effect that took over its parent's rotation
        // would be 90 degrees away from the identity that is checked below.
        for (UnitController* unit : units)
            unit->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
        Step();
        Cast(localID, SpellNamed(spell), 1);
        int attached = 0;
        float turn = 0;
        float offset = 0;
        // The largest turn and offset over all 60 frames are kept, so a single frame in the wrong
        // pose is enough to fail.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            for (PooledFX* effect : Shown<PooledFX>()) {
                const Ref<Transform> shown = effect->transform();
                const bool isOnAUnit = std::ranges::any_of(units, [&](UnitController* unit) {
                    // Only effects parented directly to one of the units are measured. Those
                    // placed on the lane may stand and turn as they like.
                    return shown->parent() == &unit->GetTransform();
                });
                if (!isOnAUnit) continue;
                ++attached;
                turn = std::max(turn, Quaternion::Angle(shown->rotation(), Quaternion::identity));
                offset = std::max(
                    offset, Vector3::Distance(shown->position(), shown->parent()->position()));
            }
        }
        // Without this the two limits below would also hold when no effect was attached at all,
        // because both start at 0.
        EXPECT_GT(attached, 0);
        EXPECT_LT(turn, 0.01f);
        EXPECT_LT(offset, 1e-3f);
        UnitManager::instance()->RemoveAllUnits();
        ASSERT_TRUE(StepUntil([] { return Shown<PooledFX>().empty(); }, 12));
    }
}

TEST_F(SpellEffectsTest, CopiesThatAnEmptyPoolMakesPlayLikeTheOthers) {
    constexpr std::size_t crowd = 6;
    // The units stand from 4 to 6.5 in steps of 0.5 on one lane, so a single cast reaches all six
    // and each needs ice of its own.
    for (std::size_t i = 0; i < crowd; ++i) AddUnit(remoteID, "Colossus", 0, 4 + 0.5f * i);
    Step();
    CastAndLand(localID, "Freeze", 0);

    const auto ice = Shown<SpellFXFreezeSustainController>();
    ASSERT_EQ(ice.size(), crowd);
    // Every copy has to be in the same state by now, whether it was waiting in the pool or was
    // made during the cast.
    for (const auto* effect : ice) EXPECT_TRUE(effect->anim->currentState().IsName("sustain"));
}

TEST_F(SpellEffectsTest, AnArrivalGustLentBeforeItsFirstFrameGrowsLikeTheOthers) {
    UnitController& colossus = AddUnit(localID, "Colossus", 1, 5);
    Step();
    // The pool holds two; the third is made on the spot and starts after its arrival.
    std::vector<Ref<UnitVFXEvacuateController>> gusts;
    for (int i = 0; i < 3; ++i) {
        gusts.push_back(PoolManager::GetPoolable<UnitVFXEvacuateController>());
        // Init runs before any frame has passed, so for a copy made on the spot its start comes
        // later and must not undo the arrival. After one step all three have to be in "Impact"
        // with a running animator.
        gusts.back()->Init(colossus);
    }
    Step();
    for (const auto& gust : gusts) {
        EXPECT_TRUE(gust->anim->isActiveAndEnabled());
        EXPECT_TRUE(gust->anim->currentState().IsName("Impact"));
    }
}

/// A unit as seen from a lane that the battlefield does not have.
class OffLane final : public IDestructibleController {
public:
    explicit OffLane(UnitController& unit) : unit(&unit) {}
    DestructibleStats& stats() const override { return unit->stats(); }
    DestructibleConditionController& conditions() const override { return unit->conditions(); }
    DestructibleType destructibleType() const override { return unit->destructibleType(); }
    int playerID() const override { return unit->playerID(); }
    // The only answer that differs from the unit's own. Everything else is passed on, so the
    // missing lane is the one thing that can keep the effect from showing.
    int laneID() const override { return 7; }
    int unitID() const override { return unit->unitID(); }
    std::uint8_t networkID() const override { return unit->networkID(); }
    Transform& GetTransform() const override { return unit->GetTransform(); }

private:
    // Not owned. The unit has to outlive this view of it.
    UnitController* unit;
};

TEST_F(SpellEffectsTest, ATargetOffEveryLaneShowsNothingAndKeepsTheEffectInItsPool) {
    OffLane target(AddUnit(remoteID, "Colossus", 1, 5));
    EXPECT_NO_THROW(VisualEffectsManager::ShowSpellEffect(SpellVisualEffectType::Fireball, local(),
                                                          target, 0.5f));
    // Checked without stepping a frame, so no fireball may still be lent when the call returns.
    EXPECT_TRUE(Shown<SpellFXFireballController>().empty());
}

TEST_F(SpellEffectsTest, AFireballComesFromItsCastersSide) {
    for (const int playerID : {localID, remoteID}) AddUnit(playerID, "Colossus", 1, 5);
    Step();
    for (const int casterID : {localID, remoteID}) {
        Cast(casterID, SpellNamed("Fireball"), 1);
        // After three frames the meteor is still on its way, so its place relative to the blast
        // tells where it came from: smaller x for the local player, larger x for the remote one.
        Step(3);
        const Ref<Transform> blast = Shown<SpellFXFireballController>().at(0)->transform();
        EXPECT_EQ(blast->Find("Meteor")->position().x < blast->position().x, casterID == localID);
        // The first blast has to be gone before the next cast, since the lookup above takes
        // whichever fireball comes first.
        StepSeconds(3.5);
    }
}

TEST_F(SpellEffectsTest, AFireballIsBackInPlaceForItsNextFlight) {
    AddUnit(remoteID, "Colossus", 1, 5);
    Step();
    Cast(localID, SpellNamed("Fireball"), 1);
    ASSERT_TRUE(StepUntil(IsPlaying<SpellFXFireballController>));
    // Taken while the effect is shown, because the pools' lists no longer lead to it once it has
    // gone back. The object itself lives on in its pool and can still be read.
    const Ref<Transform> fireball = Shown<SpellFXFireballController>().front()->transform();
    ASSERT_TRUE(StepUntil([] { return Shown<SpellFXFireballController>().empty(); }, 4));

    const Transform& meteor = *fireball->Find("Meteor");
    // The flight moves the meteor and changes its tint. Both must be back at their starting
    // values, or the next cast would begin where this one ended.
    EXPECT_LT(Vector3::Distance(meteor.position(), fireball->Find("Start")->position()), 1e-4f);
    EXPECT_EQ(meteor.GetComponent<Renderer>()->material()->GetColor("_TintColor"),
              Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SpellEffectsTest, EffectsComeBackWithTheirVariantsOffAndTheirSizeUndone) {
    AddUnit(remoteID, "Defender", 1, 5);
    AddUnit(localID, "Grunt", 1, 3);
    Step();
    const auto isLit = [](const Transform& effect, std::initializer_list<const char*> variants) {
        return std::ranges::any_of(variants, [&](const char* name) {
            return effect.FindDescendant(name)->GetComponent<Renderer>()->enabled();
        });
    };
    // Each row names a spell, how to find its effect, and what must hold once that effect is back.
    // The last column is a std::function because some of its lambdas capture isLit, which a plain
    // function pointer can't do.
    const struct {
        const char* spell;
        int casterID;
        bool (*isPlaying)();
        PooledFX* (*shown)();
        std::function<void(const PooledFX&)> expectAtRest;
    } cases[] = {
        {"Lightning", localID, IsPlaying<SpellFXLightningBoltController>,
         FirstShown<SpellFXLightningBoltController>,
         [&](const PooledFX& bolt) {
             EXPECT_FALSE(isLit(*bolt.transform(), {"Bolt0", "Bolt1", "Bolt2"}));
             EXPECT_FALSE(bolt.anim->GetBool("impact"));
         }},
        {"Rage", localID, IsPlaying<SpellFXFastAttackImpactController>,
         FirstShown<SpellFXFastAttackImpactController>,
         [&](const PooledFX& drum) {
             EXPECT_FALSE(isLit(*drum.transform(), {"Streak0", "Streak1"}));
         }},
        {"CaptureTower", remoteID, IsPlaying<SpellFXCaptureTower>, FirstShown<SpellFXCaptureTower>,
         [](const PooledFX& flag) { EXPECT_EQ(flag.transform()->localScale(), Vector3::one); }},
    };
    for (const auto& [spell, casterID, isPlaying, shown, expectAtRest] : cases) {
        SCOPED_TRACE(spell);
        Cast(casterID, SpellNamed(spell), 1);
        ASSERT_TRUE(StepUntil(isPlaying, 3));
        const PooledFX* effect = shown();
        // The pointer stays good after the return, as the pool keeps the object. The check then
        // runs with the effect at rest, so it sees the state in which the next user would receive
        // it.
        ASSERT_TRUE(StepUntil([&] { return effect->isInPool; }, 5));
        expectAtRest(*effect);
    }
}

TEST_F(SpellEffectsTest, AFastRunScalesToItsLaneAndPopsItsMarkerUp) {
    // The marker is named by a field and has a scale of 2 in its document, so growing back to that
    // size can be told from growing to a plain 1.
    AddDocument("dash", R"({"SpellFXFastRunController": {"marker": "Dash"},
        "children": {"Dash": {"scale": [2, 2, 2]}}})");
    const Ref<GameObject> dash = Instantiate(Resources::LoadTemplate("dash"));
    UnitController& runner = AddUnit(localID, "Grunt", 2, 5);
    Step();
    const Transform& marker = *dash->transform()->Find("Dash");

    dash->GetComponent<SpellFXFastRunController>()->Activate(runner);
    const float lane = LaneManager::instance()->GetLane(2)->GetLogicalScaleFactor();
    EXPECT_FLOAT_EQ(dash->transform()->localScale().y, lane);
    // Read straight after the activation, with no frame in between: the marker must be shrunk at
    // once, or it would show at full size for a moment.
    EXPECT_EQ(marker.localScale(), Vector3::zero);
    StepSeconds(0.1);
    EXPECT_GT(marker.localScale().x, 0);
    StepSeconds(0.15);
    // By now 0.25 s have passed, and the marker must be at exactly its own scale again, neither
    // short of it nor beyond.
    EXPECT_EQ(marker.localScale(), Vector3::one * 2);
}

TEST_F(SpellEffectsTest, EffectsMadeForOneSideAreMirroredForTheOther) {
    const struct {
        const char* spell;
        std::optional<bool> (*isMirrored)();
        bool isMadeForLocal;
    } cases[] = {
        {"Heal", IsMirrored<SpellHealFXController>, true},
        {"CaptureTower", IsMirrored<SpellFXCaptureTower>, false},
        {"Boulder", IsMirrored<SpellFXBoulderExplosion>, true},
    };
    for (const auto& [spell, isMirrored, isMadeForLocal] : cases) {
        for (const int casterID : {localID, remoteID}) {
            SCOPED_TRACE(std::string(spell) + " by " + std::to_string(casterID));
            for (const int playerID : {localID, remoteID}) AddUnit(playerID, "Colossus", 1, 5);
            Step();
            Cast(casterID, SpellNamed(spell), 1);
            // Mirrored when the caster is not the side the effect was made for. Heal is made for
            // the local side: cast by the local player, true != true gives false, and cast by the
            // remote one, false != true gives true. CaptureTower is the other way round.
            const bool isMirroredThere = (casterID == localID) != isMadeForLocal;
            EXPECT_TRUE(StepUntil([&] { return isMirrored().has_value(); }, 8));
            // An empty optional equals neither true nor false, so an effect that did not show in
            // time fails here too.
            EXPECT_EQ(isMirrored(), isMirroredThere);
            UnitManager::instance()->RemoveAllUnits();
            ASSERT_TRUE(StepUntil([] { return Shown<PooledFX>().empty(); }, 12));
        }
    }
}

TEST_F(SpellEffectsTest, ARenewedFreezeKeepsItsIceAndRootsBringNone) {
    AddUnit(remoteID, "Colossus", 0, 5);
    AddUnit(remoteID, "Colossus", 2, 5);
    Step();
    CastAndLand(localID, "Freeze", 0);
    const auto ice = Shown<SpellFXFreezeSustainController>();
    ASSERT_EQ(ice.size(), 1u);

    // Cast while the first freeze still holds. Below, the lists of pointers are compared, so the
    // very same ice object must have stayed and no second one may have joined it.
    CastAndLand(localID, "Freeze", 0);
    CastAndLand(localID, "Roots", 0);
    EXPECT_EQ(Shown<SpellFXFreezeSustainController>(), ice);
    // Cast at lane 0, the roots still bind the units in lanes 0 and 2, hence two effects.
    EXPECT_EQ(Shown<SpellFXRootsController>().size(), 2u);
    EXPECT_TRUE(StepUntil([] { return Shown<ISustainVFXController>().empty(); }));
}

TEST_F(SpellEffectsTest, OneGlowServesASpellAndAnAuraUntilBothAreGone) {
    const UnitController& grunt = AddUnit(localID, "Grunt", 1, 5);
    // Searches below the grunt instead of in the pools, so a glow on another unit, such as the
    // commander, doesn't count.
    const auto glow = [&] {
        return grunt.GetComponentsInChildren<SpellFXFastAttackSustainController>();
    };
    Step();
    CastAndLand(localID, "Rage", 1);
    const auto first = glow();
    ASSERT_EQ(first.size(), 1u);

    const UnitController& commander = AddUnit(localID, "Commander", 1, 4);
    // The aura needs time to reach the grunt while the spell is still on it. Only when the two
    // overlap can the next lines show that ending one of them leaves the glow alone.
    StepSeconds(0.5);
    // Ends the spell's share and leaves the commander's. The glow must be the same object as
    // before, not a new one.
    grunt.conditions().ClearTimedCondtions();
    Step(2);
    EXPECT_EQ(glow(), first);

    // With the commander goes the last reason for the glow, so it has to be gone two frames later.
    UnitManager::instance()->RemoveUnit(commander.networkID(), true);
    Step(2);
    EXPECT_TRUE(glow().empty());
}

TEST_F(SpellEffectsTest, AStunShadesItsUnitAndLeavesNoShadeBehind) {
    const UnitController& victim = AddUnit(remoteID, "Colossus", 1, 5);
    Step();
    Cast(localID, SpellNamed("Lightning"), 1);
    ASSERT_TRUE(StepUntil(IsPlaying<SpellFXStunConditionController>));
    // The stun's colour shades the model. Added as a flash, it would wash the model out and leave
    // the shade as it was.
    const Color shade = Paint(victim, "_ShadowColor");
    // White is the value at rest, as the last check shows, so a real shade has to differ from it.
    // Black is ruled out as well, since it would be no colour of the stun.
    EXPECT_NE(shade, Color::white);
    EXPECT_NE(shade, Color::black);

    ASSERT_TRUE(StepUntil([] { return Shown<SpellFXStunConditionController>().empty(); }, 3));
    EXPECT_EQ(Paint(victim, "_ShadowColor"), Color::white);
}

TEST_F(SpellEffectsTest, FrostOfAUnitThatDiedFrozenDoesNotComeBackWithItsObject) {
    // Kept after the unit is removed. The object returns to its pool, and its address is used
    // below to recognise it.
    const UnitController& first = AddUnit(remoteID, "Colossus", 1, 5);
    Step();
    CastAndLand(localID, "Freeze", 1);
    ASSERT_TRUE(IsPlaying<SpellFXFreezeSustainController>());
    UnitManager::instance()->RemoveAllUnits();
    ASSERT_TRUE(StepUntil([] { return Shown<ISustainVFXController>().empty(); }, 2));

    // The pool lends its objects in turn.
    const UnitController* next = nullptr;
    // Each round returns the last unit and takes another until the first object comes up again.
    // The limit of 300 turns a pool that doesn't hand it out into a failure with a message instead
    // of an endless loop.
    for (int i = 0; i < 300 && next != &first; ++i) {
        UnitManager::instance()->RemoveAllUnits();
        Step();
        next = &AddUnit(remoteID, "Colossus", 1, 5);
    }
    ASSERT_EQ(next, &first) << "the pool never lent the frozen unit's object again";
    // Gives frost that comes late a second to appear before the checks.
    StepSeconds(1);
    EXPECT_TRUE(Shown<ISustainVFXController>().empty());
    // The flash is added to the model's colour, so black means that nothing of the frost's tint is
    // left.
    EXPECT_EQ(Paint(first, "_FlashColor"), Color::black);
}

TEST_F(SpellEffectsTest, MudFlowsFromTheCastersEndOfTheLane) {
    for (const int casterID : {localID, remoteID}) {
        SCOPED_TRACE(casterID);
        CastAndLand(casterID, "Mud", 2);
        const auto mud = Shown<SpellFXMuddyLaneController>();
        ASSERT_EQ(mud.size(), 1u);
        // One mud object holds a child for each of the lanes looked at here. Only the child of the
        // lane that was hit is switched on, and its z scale of 1 or -1 sets the end from which the
        // mud flows.
        const Transform& flow = *mud[0]->transform()->Find("Lane2");
        EXPECT_TRUE(flow.gameObject()->activeSelf());
        EXPECT_EQ(flow.localScale().z, casterID == localID ? 1 : -1);
        EXPECT_FALSE(mud[0]->transform()->Find("Lane0")->gameObject()->activeSelf());
        // The first caster's mud must be back in its pool, or the count of 1 above would fail for
        // the second caster.
        ASSERT_TRUE(StepUntil([] { return Shown<SpellFXMuddyLaneController>().empty(); }, 12));
    }
}

TEST_F(SpellEffectsTest, MudStillFlowingDrainsWhenShownAgain) {
    CastAndLand(localID, "Mud", 2);
    auto* mud = Shown<SpellFXMuddyLaneController>().at(0);
    const Animator& flow = *mud->transform()->Find("Lane2")->GetComponent<Animator>();
    StepSeconds(0.2f);
    // Makes sure that the second activation really interrupts the flow. Had the lead-in already
    // ended, the test would pass without trying that case.
    ASSERT_TRUE(flow.currentState().IsName("LeadIn"));

    // The same object is activated again for the same lane. One frame later it must already be
    // draining, without playing the rest of its lead-in.
    mud->Activate(*LaneManager::instance()->GetLane(2), nullptr);
    Step();
    EXPECT_TRUE(flow.currentState().IsName("Out")) << flow.currentState().name;
}

TEST_F(SpellEffectsTest, AWebStaysWhereItCaughtItsUnit) {
    AddUnit(localID, "Spider", 1, 2);
    UnitController& prey = AddUnit(remoteID, "Colossus", 1, 4);
    // No spell is cast here: the web comes from the spider meeting its prey.
    ASSERT_TRUE(StepUntil(IsPlaying<SpellFXSpiderWebController>));
    const Ref<Transform> web = Shown<SpellFXSpiderWebController>().front()->transform();
    EXPECT_LT(Vector3::Distance(web->position(), prey.transform()->position()), 0.1f);
    // Near the unit but not parented to it, so the web doesn't move along when the unit walks on.
    EXPECT_FALSE(web->IsChildOf(prey.transform()));

    UnitManager::instance()->RemoveAllUnits();
    // Although it isn't attached, the web must still go within half a second once the units are
    // gone.
    EXPECT_TRUE(StepUntil([] { return Shown<SpellFXSpiderWebController>().empty(); }, 0.5));
}

TEST_F(SpellEffectsTest, ABubbleRipplesWhenItStopsASpell) {
    AddUnit(localID, "Colossus", 1, 5);
    Step();
    CastAndLand(localID, "SpellShield", 1);
    const auto* bubble = Shown<SpellFXSpellShieldSustainController>().at(0);
    const auto ripple = bubble->transform()->FindDescendant("Ripple")->GetComponent<Renderer>();
    // The ripple is a renderer of its own inside the bubble and stays off until a spell is
    // stopped.
    EXPECT_FALSE(ripple->enabled());

    Cast(remoteID, SpellNamed("Fireball"), 1);
    EXPECT_TRUE(StepUntil([&] { return ripple->enabled(); }, 1));
    float farthest = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
            // Read before the check for the end, so that each polled frame counts towards the
            // maximum, including the one in which the ripple switches off.
            farthest = std::max(farthest, ripple->material()->mainTextureOffset().y);
            return !ripple->enabled();
        },
        0.5));
    // The sweep must reach exactly 1 in some frame. Switching off as soon as the time is up,
    // without showing the last position, would leave the maximum a little below it.
    EXPECT_EQ(farthest, 1) << "the sweep stopped short of the far edge";
    // Back at 0, so the next ripple starts from the near edge again.
    EXPECT_EQ(ripple->material()->mainTextureOffset().y, 0);
}

TEST_F(SpellEffectsTest, ABubbleRipplesWhenItsConditionAsksForIt) {
    const UnitController& colossus = AddUnit(localID, "Colossus", 1, 5);
    Step();
    CastAndLand(localID, "SpellShield", 1);
    const auto* bubble = Shown<SpellFXSpellShieldSustainController>().at(0);
    const auto ripple = bubble->transform()->FindDescendant("Ripple")->GetComponent<Renderer>();
    ASSERT_FALSE(ripple->enabled());

    // Calls the condition directly, with no spell arriving, so this tests the link from condition
    // to bubble by itself.
    colossus.conditions().GetCondition(ConditionKind::SpellShield)->TriggerConditionEffect(0);
    EXPECT_TRUE(StepUntil([&] { return ripple->enabled(); }, 0.5));
}

TEST_F(SpellEffectsTest, TheHooksShowAndHideTheBindingOfExactlyTheConditionsKind) {
    UnitController& colossus = AddUnit(remoteID, "Colossus", 0, 5);
    Step();
    CastAndLand(localID, "Roots", 0);
    const DestructibleCondition& roots = *colossus.conditions().GetCondition(ConditionKind::Root);
    UnitVFXController& binder = *colossus.vfxController;
    // The binding is looked up once and used for all the checks, so hiding and showing must change
    // the effect it holds and not the binding itself.
    const VFXCondition* binding = binder.GetUnitVFXCondtion(roots);
    ASSERT_TRUE(binding);
    EXPECT_TRUE(dynamic_cast<const SpellFXRootsController*>(binding->shownEffect()));

    // The hooks are called by hand while the unit is still rooted. What shows must follow these
    // calls alone: gone after the first, back after the second.
    binder.OnConditionRemoved(roots);
    EXPECT_FALSE(binding->shownEffect());
    binder.OnConditionAdded(roots);
    EXPECT_TRUE(dynamic_cast<const SpellFXRootsController*>(binding->shownEffect()));
    // Roots must not bring up the ice of a freeze, which is a binding of another kind.
    EXPECT_TRUE(Shown<SpellFXFreezeSustainController>().empty());
}

TEST_F(SpellEffectsTest, AColossusGetsALargerBubble) {
    const UnitController& colossus = AddUnit(localID, "Colossus", 1, 5);
    const UnitController& grunt = AddUnit(localID, "Grunt", 1, 3);
    Step();
    CastAndLand(localID, "SpellShield", 1);
    // A unit without a bubble gives 0, which fails the comparisons below instead of reading
    // through a null reference.
    const auto size = [](const UnitController& unit) {
        const auto bubble = unit.GetComponentInChildren<SpellFXSpellShieldSustainController>();
        return bubble ? bubble->transform()->localScale().x : 0;
    };
    EXPECT_FLOAT_EQ(size(colossus), 1.75f);
    EXPECT_FLOAT_EQ(size(grunt), 1.3f);
}

TEST_F(SpellEffectsTest, NoFlagIsPlantedOnATowerThatIsHeld) {
    // Fortified before the cast, so the tower is already held when the spell lands.
    AddUnit(remoteID, "Defender", 1, 5).behaviourController->SetIsFortified(true);
    Cast(localID, SpellNamed("CaptureTower"), 1);
    EXPECT_FALSE(StepUntil(IsPlaying<SpellFXCaptureTower>, 1));
    // Stricter than the line above, which would also pass for a flag that was lent but whose
    // animator was off. Here none may be out of the pool.
    EXPECT_TRUE(Shown<SpellFXCaptureTower>().empty());
}

}  // namespace
}  // namespace gorath
