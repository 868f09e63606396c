/*
 * Runs a battle on fixed tuning and lets tests make unit kinds, put units into lanes and fire
 * ability effects by hand. SetUp comes first, since the helpers work on the singletons of the
 * running battle. Kind overwrites a record of the shared unit data and returns its id, which Place
 * and Reuse turn into a unit through the network controller. Freeze and Play both draw on the
 * fixture's list of effects, which must outlive the conditions that point at them.
 */
#include "support/game/SimulationTest.h"

#include "battle/simulation/conditions/DestructibleFreezeCondition.h"

namespace gorath {
namespace {

constexpr int heroWithEveryUnit = 5;

void UseRoundNumbers(CoreGameSettingsData& tuning) {
    const CoreGameSettingsData defaults;
    tuning.enterLaneDistance = defaults.enterLaneDistance;
    tuning.exitLaneDistance = defaults.exitLaneDistance;
    tuning.crossLaneDistance = defaults.crossLaneDistance;
    tuning.captureCannonTime = defaults.captureCannonTime;
    tuning.cannonFirstAttackDelay = defaults.cannonFirstAttackDelay;
    tuning.cannonAttackSpeed = defaults.cannonAttackSpeed;
    tuning.cannonDamage = defaults.cannonDamage;
    tuning.baseMovementDuration = 6;
    tuning.unitSpawnTime = 0;
    tuning.unitVictoryRemovalTime = 1;
    tuning.overchargeTime = 3;
    tuning.overchargeDamage = 7;
}

}  // namespace

void SimulationTest::SetUp() {
    // Tuning and player settings are written before the battle starts, so that whatever it reads
    // at its start already has these values.
    UseRoundNumbers(tuning());
    for (PlayerGameSettings* settings : {&localSettings, &remoteSettings}) {
        settings->gorathID = heroWithEveryUnit;
        settings->startingHealth = villageHealth;
    }
    StartBattle();
    // The computer sees fewer units than a human does, and so would its units' abilities.
    remote().settings.isAI = false;
}

int SimulationTest::Kind(const UnitRecipe& recipe) {
    // Each call takes the next shipped record, so kinds made in one test have different ids; at()
    // throws once the records run out.
    UnitData& data = *InterfaceStaticData::units().at(kindsMade++);
    // Starting from a fresh record drops everything shipped except the id, the name and the model.
    // The assignment at the end writes in place, so holders of the record see the new kind.
    UnitData made;
    made.ID = data.ID;
    made.referenceName = data.referenceName;
    made.modelPath = data.modelPath;
    using enum DestructibleStatType;
    made.stats = {{Health, recipe.health},
                  {Damage, recipe.damage},
                  {MovementSpeed, recipe.speed},
                  {AttackSpeed, recipe.attackSpeed},
                  {MaxTargets, recipe.maxTargets},
                  {Range, recipe.range},
                  {VillageDamage, recipe.villageDamage}};
    made.attackType = recipe.attack;
    made.projectileType =
        recipe.attack == UnitAttackType::Range ? ProjectileType::Arrow : ProjectileType::None;
    made.intangibleness = recipe.intangibleness;
    for (const std::string& ability : recipe.abilities)
        made.unitAbilities.push_back(Read<UnitAbility>(ability));
    data = made;
    return data.ID;
}

UnitController& SimulationTest::Place(int kind, int playerID, float laneT, int laneID) {
    // The id has to be read before AddUnit, which gives it to the new unit; read afterwards, it
    // would not find that unit.
    const std::uint8_t id = units().GetNextUnitNetworkID();
    network().AddUnit(playerID, kind, laneID, Now(), laneT);
    return *units().GetUnit(id);
}

UnitController& SimulationTest::PlaceFacing(int kind, const UnitController& unit, float gap) {
    // Each side measures laneT from its own end. With a lane of 24, a unit at 5 and a gap of 3,
    // the enemy goes to 24 - 5 - 3 = 16, which is 8 from the unit's end.
    return Place(kind, unit.playerID() == us ? them : us, laneLength - unit.laneT - gap,
                 unit.laneID());
}

void SimulationTest::Remove(const UnitController& unit) {
    network().RemoveUnit(unit.networkID(), false);
}

void SimulationTest::Reuse(UnitController& unit, int kind, float laneT, int laneID) {
    const int playerID = unit.playerID();
    Remove(unit);
    // The pool lends the longest resting object first.
    while (unit.isInPool) {
        const UnitController& placed = Place(kind, playerID, laneT, laneID);
        // A different object goes straight back to the pool, behind the others, so the loop works
        // its way round to the wanted one. Addresses are compared because the object matters here,
        // not its network id.
        if (&placed != &unit) Remove(placed);
    }
}

void SimulationTest::Freeze(UnitController& unit, float seconds) const {
    unit.conditions().AddCondition(
        std::make_shared<DestructibleFreezeCondition>(*effects.front(), 0, seconds));
}

std::shared_ptr<AbilityEffect> SimulationTest::Effect(const std::string& kind,
                                                      const std::string& members) {
    // Kind "Foo" with members "n": 3 gives {"$type": "AbilityFoo", "n": 3}. Without members only
    // the closing quote is added, as a trailing comma would spoil the JSON.
    return Read<std::shared_ptr<AbilityEffect>>(R"({"$type": "Ability)" + kind +
                                                (members.empty() ? "\"" : "\", ") + members + "}");
}

void SimulationTest::Play(UnitController& owner, const std::string& kind,
                          const std::string& members, const UnitList& targets) {
    // The list holds shared pointers, so this reference stays good even if the vector grows.
    const AbilityEffect& effect = *effects.emplace_back(Effect(kind, members));
    effect.Activate(owner, targets);
    effect.ActivateServer(owner, targets);
}

}  // namespace gorath
