/*
 * Links the design data of abilities to what is shown and to whom. One function turns a visual
 * type into a pooled effect, and the other turns an aura entry into the units it covers. Neither
 * keeps any state: the pools and the unit manager hold it.
 */
#include "battle/presentation/units/effects/AbilityEffects.h"

#include "battle/presentation/units/effects/AbilityVFXController.h"
#include "battle/presentation/units/effects/FXBomberAbilityController.h"
#include "battle/presentation/units/effects/FXConverterAbilityController.h"
#include "battle/presentation/units/effects/FXDefenderFortifyAbilityController.h"
#include "battle/presentation/units/effects/FXHealerAbilityController.h"
#include "battle/presentation/units/effects/FXHealerTarget.h"
#include "battle/presentation/units/effects/FXHydraAbilityController.h"
#include "battle/presentation/units/effects/FXLaserBotAbilityController.h"
#include "battle/presentation/units/effects/FXMinotaurAbilityBurstController.h"
#include "battle/presentation/units/effects/FXMinotaurAbilityGlowController.h"
#include "battle/presentation/units/effects/FXNecromancerAbilityController.h"
#include "battle/presentation/units/effects/FXNecromancerGlowAbility.h"
#include "battle/presentation/units/effects/FXSandWraithAttack.h"
#include "battle/presentation/units/effects/FXScoutAbilityController.h"
#include "battle/presentation/units/effects/FXSkeletonAbilityController.h"
#include "battle/presentation/units/effects/FXUIManaPopUpController.h"
#include "battle/presentation/units/effects/FXVampireAbilityController.h"
#include "battle/presentation/units/effects/FXVampireSelf.h"
#include "battle/presentation/units/effects/FXVampireTarget.h"
#include "battle/presentation/units/effects/FXWizardAbilityController.h"
#include "battle/simulation/abilities/effects/AbilityStatChange.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {

// Taking an effect does not start it: its show begins when Init is called with the owning unit.
// The result is null for several valid types as well as for unknown numbers, so check it before
// that call.
Ref<AbilityVFXController> TakeAbilityEffect(UnitAbility::VisualEffectType type) {
    using enum AbilityVisualEffectType;
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added type that has no entry here. The class given to GetPoolable decides which effect is
    // lent.
    switch (type) {
        case Vampire: return PoolManager::GetPoolable<FXVampireAbilityController>();
        case Healer: return PoolManager::GetPoolable<FXHealerAbilityController>();
        case Skeleton: return PoolManager::GetPoolable<FXSkeletonAbilityController>();
        case Converter: return PoolManager::GetPoolable<FXConverterAbilityController>();
        // The minotaur has two separate effects, a glow for the start of the ability and another
        // for its burst.
        case MinotaurStartAbility:
            return PoolManager::GetPoolable<FXMinotaurAbilityGlowController>();
        case MinotaurBurstAbility:
            return PoolManager::GetPoolable<FXMinotaurAbilityBurstController>();
        case BomberExplodeAbility: return PoolManager::GetPoolable<FXBomberAbilityController>();
        // The necromancer's two types are easy to mix up: the staff glow takes
        // FXNecromancerAbilityController, while the ground glow further down takes
        // FXNecromancerGlowAbility.
        case NecromancerStaffGlow:
            return PoolManager::GetPoolable<FXNecromancerAbilityController>();
        case DefenderFortifyAbility:
            return PoolManager::GetPoolable<FXDefenderFortifyAbilityController>();
        case ScoutSwoosh: return PoolManager::GetPoolable<FXScoutAbilityController>();
        case Wizard: return PoolManager::GetPoolable<FXWizardAbilityController>();
        case NecromancerGroundGlow: return PoolManager::GetPoolable<FXNecromancerGlowAbility>();
        case HealerTargetGlow: return PoolManager::GetPoolable<FXHealerTarget>();
        case VampireSelfGlow: return PoolManager::GetPoolable<FXVampireSelf>();
        case VampireTargetGlow: return PoolManager::GetPoolable<FXVampireTarget>();
        case UIManaPopUp: return PoolManager::GetPoolable<FXUIManaPopUpController>();
        case LaserbotLaser: return PoolManager::GetPoolable<FXLaserBotAbilityController>();
        case HydraHeadGrow: return PoolManager::GetPoolable<FXHydraAbilityController>();
        case SandWraithAttack: return PoolManager::GetPoolable<FXSandWraithAttack>();
        // Known types without a pooled effect are listed by name, which tells them apart from a
        // forgotten one. HealerSelfGlow, for example, gives null, although HealerTargetGlow has an
        // effect.
        case None:
        case LightningElemental:
        case Berserker:
        case HealerSelfGlow:
        case ShieldbotAttack:
        case GargoyleFortify: return nullptr;
    }
    return nullptr;  // a number that names no kind, read from the design data
}

// The search is made from the owner's side and lane, while the entry supplies the aura and the
// lanes it targets. The caller chooses through includeDying whether dying units count.
UnitList UnitsReachedBy(const AbilityStatChange& entry, const UnitController& owner,
                        bool includeDying) {
    return UnitManager::instance()->GetUnits(owner.playerID(), entry.aura, owner.laneID(), true,
                                             includeDying, entry.auraLaneTarget);
}

}  // namespace gorath
