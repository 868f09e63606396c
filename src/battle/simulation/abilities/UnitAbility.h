#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/reflect/Enum.h"
#include "base/reflect/Fields.h"

namespace gorath {

class AbilityEffect;

GORATH_NAMED_ENUM_OF(AbilityTriggerType, std::uint8_t, OnSpawn, OnEnterCombat, OnDealDamage,
                     OnTakeDamage, OnEnterTowerZone, OnLeaveTowerZone, OnKill, OnDeath,
                     OnEnterEnemyCollider, OnTap, OnUnitDeath, OnFriendlyUnitDeath,
                     OnEnemyUnitDeath, OnTick, OnHealthBelow, OnBeginAttack, OnExitCombat,
                     OnExitEnemyCollider, OnFriendlyTakeDamage, OnEnemyTakeDamage);

GORATH_NAMED_ENUM_OF(AbilityVisualEffectType, std::uint8_t, None, Vampire, Healer,
                     LightningElemental, Berserker, Skeleton, Converter, MinotaurStartAbility,
                     MinotaurBurstAbility, BomberExplodeAbility, NecromancerStaffGlow,
                     DefenderFortifyAbility, ScoutSwoosh, Wizard, NecromancerGroundGlow,
                     HealerSelfGlow, HealerTargetGlow, VampireSelfGlow, VampireTargetGlow,
                     UIManaPopUp, LaserbotLaser, ShieldbotAttack, HydraHeadGrow, GargoyleFortify,
                     SandWraithAttack);

/// The design record of one ability, shared by every unit of its kind. What a unit remembers of
/// its own uses lives in its UnitAbilityController.
struct UnitAbility {
    using TriggerType = AbilityTriggerType;
    using VisualEffectType = AbilityVisualEffectType;

    static void Describe(Fields<UnitAbility>& fields);

    std::string referenceName;
    TriggerType trigger = TriggerType::OnSpawn;
    /// Does not fire when the unit itself is among the event's targets.
    bool ignoreSelf = false;
    /// The period in seconds for `OnTick`, the threshold for `OnHealthBelow`.
    float triggerCount = 1;
    bool affectedByAttSpeed = false;
    /// Most uses per unit; 0 is no limit.
    int maxCount = 0;
    bool canActivateOnDying = false;
    /// Seconds between the use, with its animation, visual and sound, and the effects.
    float abilityDelay = 0;
    std::string unitAnimation;
    VisualEffectType visualEffect = VisualEffectType::None;
    bool responsibleForAudio = true;
    /// An `OnEnterEnemyCollider` ability that waits for a freeze to end.
    bool isQueueable = false;
    std::vector<std::shared_ptr<AbilityEffect>> abilityEffects;
};

/// The triggers that an effect kind is made for. It documents the kinds; the battle fires any
/// effect on any trigger and never asks.
struct AbilityTriggerTypes {
    bool IsTriggerDefined(AbilityTriggerType trigger) const {
        return std::ranges::find(triggers, trigger) != triggers.end();
    }

    std::vector<AbilityTriggerType> triggers;
};

/// An effect kind with a priority among the kinds. Nothing ranks effects by it yet.
struct AbilityPriorityData {
    const std::type_info* type = nullptr;
};

}  // namespace gorath
