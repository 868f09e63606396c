/*
 * Checks the pooled visual effects of units and their abilities: lightning, mana pop-up, healer's
 * glow, hit glow and scout's swoosh. Each test places plain dummy units, takes an effect from the
 * pool, calls its Init or equivalent and inspects the components it shows. Anything that must
 * survive or be overridden by Init, such as a rotation, is set beforehand. Abilities are built by
 * hand with only the effects a test needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/math/Quaternion.h"
#include "battle/hud/UIGameController.h"
#include "battle/presentation/units/beams/SkinnedTrailController.h"
#include "battle/presentation/units/effects/FXAttackImpactAbilityController.h"
#include "battle/presentation/units/effects/FXHealerAbilityController.h"
#include "battle/presentation/units/effects/FXHealerTarget.h"
#include "battle/presentation/units/effects/FXScoutAbilityController.h"
#include "battle/presentation/units/effects/FXUIManaPopUpController.h"
#include "battle/presentation/units/effects/VFXChainLightningController.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pools/PoolManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/units/UnitData.h"
#include "support/game/SimulationTest.h"

namespace gorath {
namespace {

using UnitViewTest = SimulationTest;

TEST_F(UnitViewTest, LightningSparesTheUnitThatTakesTheBlow) {
    const int kind = Dummy();
    UnitController& caster = Place(kind, them, 6);
    const UnitList struck{&Place(kind, us, 6), &Place(kind, us, 8, 0)};
    // The first struck unit is also the caster's current target, the one that takes the blow
    // itself. Its beam stays hidden, the second unit gets one, and the third beam has no unit to
    // reach.
    caster.currentTargets = {struck[0]};
    const auto lightning = PoolManager::GetPoolable<VFXChainLightningController>();
    lightning->Init(caster, struck);

    const auto beams = lightning->GetComponentsInChildren<SkinnedTrailController>();
    EXPECT_FALSE(beams.at(0)->GetComponent<Renderer>()->enabled());
    EXPECT_TRUE(beams.at(1)->GetComponent<Renderer>()->enabled());
    EXPECT_FALSE(beams.at(2)->GetComponent<Renderer>()->enabled());
    // The beam has to end on the second unit, which also shows that skipping the first does not
    // shift beams onto the wrong targets.
    EXPECT_LT(Vector3::Distance(beams[1]->endBone->position(), struck[1]->transform()->position()),
              0.01);
}

TEST_F(UnitViewTest, TheVampiresBeamsBurstEvenForAnAbilityWithNothingToDrain) {
    UnitController& vampire = Place(Dummy(), us, 6);
    const UnitAbility ability;
    const auto lightning = PoolManager::GetPoolable<VFXChainLightningController>();
    // No targets and an ability without effects: the burst must not depend on finding an amount to
    // drain.
    lightning->BecomeVampireSpell(vampire, {}, &ability);
    // The argument includes inactive objects, which is needed because the burst is still switched
    // off here.
    const Ref<Animator> burst = lightning->GetComponentInChildren<Animator>(true);
    StepSeconds(0.3);
    EXPECT_FALSE(burst->isActiveAndEnabled());
    StepSeconds(0.2);
    EXPECT_TRUE(burst->isActiveAndEnabled());
}

TEST_F(UnitViewTest, TheManaPopUpShowsTheLastAmountOrNothing) {
    const int ancient = Dummy();
    UnitController& unit = Place(Dummy(), us, 6);
    // Builds an ability with one mana effect for each amount, in order, and returns the text of
    // its pop-up after two steps, or "gone" if the pop-up has already gone back to its pool.
    const auto show = [&](const std::vector<int>& amounts, UnitController* owner = nullptr) {
        UnitAbility ability;
        for (const int amount : amounts) {
            ability.abilityEffects.push_back(
                Effect("ManaChange", R"("amount": )" + std::to_string(amount)));
        }
        const auto popUp = PoolManager::GetPoolable<FXUIManaPopUpController>();
        popUp->Init(owner ? *owner : unit, {}, &ability);
        Step(2);
        return popUp->isInPool ? "gone" : popUp->GetComponentInChildren<Text>()->text;
    };
    EXPECT_EQ(show({3}), "+3");
    EXPECT_EQ(show({3, -2}), "-2");
    // Zero and no effect at all differ: a zero leaves the pop-up out with an empty text, while an
    // ability without a mana effect sends it back to the pool.
    EXPECT_EQ(show({0}), "");
    EXPECT_EQ(show({}), "gone");

    // An ancient's mana grows with our upgrade, whoever fields it, as the credit does.
    UnitData& record = *InterfaceStaticData::GetUnitData(ancient);
    record.ancient = true;
    record.unitLevels = {
        {.levelIndex = 1,
         .statData = {{DestructibleStatType::ManaPrAttack, 1.45f, StatBlendMode::Multiply}}}};
    // Only our side has the upgrade that matches level 1, while the unit belongs to them. 3 * 1.45
    // = 4.35 is shown as +4, and -4.35 as -4; had their own level counted, the texts would stay at
    // 3.
    Player(us).settings.ancientUnitUpgrade = 1;
    Player(them).settings.ancientUnitUpgrade = 0;
    UnitController& theirs = Place(ancient, them, 6);
    EXPECT_EQ(show({3}, &theirs), "+4");
    EXPECT_EQ(show({-3}, &theirs), "-4");
}

TEST_F(UnitViewTest, TheManaPopUpMovesIntoTheHudWithoutTurning) {
    UnitController& unit = Place(Dummy(), us, 6);
    UnitAbility ability;
    ability.abilityEffects.push_back(Effect("ManaChange", R"("amount": 3)"));
    const auto popUp = PoolManager::GetPoolable<FXUIManaPopUpController>();
    const Quaternion tilted = Quaternion::Euler(0, 0, 30);
    // Tilt and scale are set before Init so that the move to a new parent is put to the test: the
    // tilt must survive it, and the scale must be reset to one.
    popUp->transform()->SetRotation(tilted);
    popUp->transform()->SetLocalScale({2, 2, 2});
    popUp->Init(unit, {}, &ability);
    Step();

    EXPECT_EQ(popUp->transform()->parent(), UIGameController::instance()->transform());
    EXPECT_LT(Quaternion::Angle(popUp->transform()->rotation(), tilted), 0.01f);
    EXPECT_EQ(popUp->transform()->localScale(), Vector3::one);
}

TEST_F(UnitViewTest, TheHealersBurstGlowsUprightOnTheFriendsItReachesButNotOnHer) {
    const int kind = Dummy();
    UnitController& healer = Place(kind, us, 6);
    UnitController& beside = Place(kind, us, 8);
    // Stands in another lane, which the "All" of the ability below must reach as well.
    UnitController& elsewhere = Place(kind, us, 8, 0);
    UnitController& enemy = Place(kind, them, 6);
    // A glow that merely took over its unit's rotation would be turned by 180 degrees here.
    beside.transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    UnitAbility ability;
    ability.abilityEffects.push_back(Effect("StatChange", R"("auraLaneTarget": "All")"));
    PoolManager::GetPoolable<FXHealerAbilityController>()->Init(healer, {}, &ability);
    Step();

    const auto glowsOn = [](UnitController& unit) {
        return unit.GetComponentsInChildren<FXHealerTarget>(true);
    };
    EXPECT_TRUE(glowsOn(healer).empty());
    EXPECT_TRUE(glowsOn(enemy).empty());
    EXPECT_EQ(glowsOn(elsewhere).size(), 1u);
    // Has to stop the test on failure, since the next check reads the first element.
    ASSERT_EQ(glowsOn(beside).size(), 1u);
    EXPECT_LT(Quaternion::Angle(glowsOn(beside)[0]->transform()->rotation(), Quaternion::identity),
              0.01f);
}

TEST_F(UnitViewTest, EachHitGlowFadesOnAMaterialOfItsOwn) {
    UnitController& unit = Place(Dummy(), us, 6);
    const auto first = PoolManager::GetPoolable<FXAttackImpactAbilityController>();
    const auto second = PoolManager::GetPoolable<FXAttackImpactAbilityController>();
    // Only the first effect is started and stepped. If both shared a material, its fading would
    // change the alpha of the second too.
    first->Init(unit);
    Step(1);
    const auto glow = [](const auto& effect) {
        // The effect's type is only known when the lambda is called, so the keyword template is
        // required before the member's type argument.
        return effect->template GetComponentInChildren<SpriteRenderer>(true)->sharedMaterial();
    };
    EXPECT_TRUE(glow(first)->name.ends_with("_runTimeMat")) << glow(first)->name;
    EXPECT_NE(glow(first), glow(second));
    EXPECT_NE(glow(second)->GetFloat("_Alpha"), glow(first)->GetFloat("_Alpha"));
}

TEST_F(UnitViewTest, EffectsOnATurnedUnitKeepTheirOwnBearing) {
    UnitController& unit = Place(Dummy(), them, 6);
    unit.transform()->SetRotation(Quaternion::Euler(0, 90, 0));

    // The hit glow stands unturned in the world.
    const auto glow = PoolManager::GetPoolable<FXAttackImpactAbilityController>();
    glow->Init(unit);
    // Compared in world space, so the unit's 90 degrees must have been cancelled out.
    EXPECT_LT(Quaternion::Angle(glow->transform()->rotation(), Quaternion::identity), 0.01f);

    // The remote side's swoosh turns about against the node it hangs under.
    const auto swoosh = PoolManager::GetPoolable<FXScoutAbilityController>();
    swoosh->Init(unit);
    // Compared in local space: the half turn is relative to the parent, and the unit's own 90
    // degrees still come on top of it in the world.
    EXPECT_LT(Quaternion::Angle(swoosh->transform()->localRotation(), Quaternion::Euler(0, 180, 0)),
              0.01f);
}

}  // namespace
}  // namespace gorath
