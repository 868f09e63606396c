#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json/Json.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/stats/DestructibleStats.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Transform.h"
#include "gamedata/InterfaceStaticData.h"
#include "support/game/BattleTest.h"

namespace gorath {

/// A unit kind made up for a test. By default it stands still and hits for 1 once a second.
struct UnitRecipe {
    float health = 10;
    float damage = 1;
    float speed = 0;
    float attackSpeed = 1;
    float maxTargets = 1;
    float range = 0;
    float villageDamage = 1;
    UnitAttackType attack = UnitAttackType::Melee;
    UnitIntangiblenessType intangibleness = UnitIntangiblenessType::Solid;
    /// As JSON, the way the design data has them.
    std::vector<std::string> abilities{};
};

/// A running battle in which nobody plays, with round numbers in place of the shipped balance, so
/// that tuning the game cannot break a test of its rules.
class SimulationTest : public BattleTest {
protected:
    static constexpr int us = localID;
    static constexpr int them = remoteID;
    static constexpr int villageHealth = 50;
    static constexpr float laneLength = 24;
    /// Lane distance a second, at speed 1.
    static constexpr float pace = 2;

    void SetUp() override;

    /// Makes a kind and returns its id. It takes over a shipped record, and so has a model.
    int Kind(const UnitRecipe& recipe);
    /// A kind that neither walks nor fights.
    int Dummy() { return Kind({.attack = UnitAttackType::None}); }

    static UnitController& Place(int kind, int playerID, float laneT = 0, int laneID = 1);
    /// An enemy of `unit`, `gap` ahead of it in its lane.
    static UnitController& PlaceFacing(int kind, const UnitController& unit, float gap);
    static void Remove(const UnitController& unit);
    /// Removes the unit and has its object stand for a new one of the same player, without a step.
    static void Reuse(UnitController& unit, int kind, float laneT = 0, int laneID = 1);
    void Freeze(UnitController& unit, float seconds) const;

    /// An effect of the class "Ability" + `kind`, with these JSON members.
    static std::shared_ptr<AbilityEffect> Effect(const std::string& kind,
                                                 const std::string& members);
    /// Runs both halves of such an effect at once.
    void Play(UnitController& owner, const std::string& kind, const std::string& members = "",
              const UnitList& targets = {});

    template <class T>
    static T Read(const std::string& json) {
        ReadContext context;
        context.typeNames = true;
        return FromJson<T>(Json::Parse(json), context);
    }

    static UnitManager& units() { return *UnitManager::instance(); }
    static UnitNetworkController& network() { return *UnitNetworkController::instance(); }
    static PlayerController& Player(int playerID) { return *PlayerManager::GetPlayer(playerID); }
    static int Village(int playerID) {
        return Player(playerID).stats->GetStatValue(PlayerStatType::Health);
    }
    static double Now() { return TimeManager::networkTime(); }

private:
    std::size_t kindsMade = 0;
    /// Conditions point at the effects that made them.
    std::vector<std::shared_ptr<AbilityEffect>> effects{std::make_shared<AbilityEffect>()};
};

}  // namespace gorath
