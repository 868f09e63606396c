/*
 * Keeps a sustained effect on show for each bound condition that a unit has or gets from an aura,
 * and tracks the effects of its abilities. Init stores the unit and builds the bindings, so it
 * must run before ManualUpdate, which compares each binding with the unit's present conditions and
 * switches it on or off. Ability effects take another path: TriggerAbilityVFX starts them and
 * lists them while they run, and UnregisterAbilityEffect strikes them off. OnUnitRemove ends both
 * sorts.
 */
#include "battle/presentation/scenery/conditions/UnitVFXController.h"

#include <memory>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/conditions/SpellFXDeathMarchSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXFastAttackSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXFreezeSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXRootsController.h"
#include "battle/presentation/scenery/conditions/SpellFXSpellShieldSustainController.h"
#include "battle/presentation/scenery/conditions/SpellFXSpiderWebController.h"
#include "battle/presentation/scenery/conditions/SpellFXStunConditionController.h"
#include "battle/presentation/scenery/conditions/UnitVFXEvacuateController.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "battle/presentation/units/effects/AbilityEffects.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {

GORATH_REGISTER(UnitVFXController);

void UnitVFXController::Init(UnitController& unit) {
    unitController = &unit;
    CreateVFXConditions();
    // Tied to this object's life, so it goes when the binder does. No condition of the battle
    // fires a one-off reaction of its own yet (the shield's ripple comes through
    // ActivateSpellShieldImpactVFX); the hook stands ready for one that does.
    unit.conditions().OnConditionEffectTriggered.Connect(
        this, &UnitVFXController::OnConditionEffectTriggered);
}

void UnitVFXController::CreateVFXConditions() {
    // Keeps a second call from doubling the bindings. Clearing does not deactivate an effect that
    // a binding still holds, so call this only while nothing is shown.
    VFXConditions.clear();
    const auto stat = [this](const std::type_info& effect, DestructibleStatType statType) {
        VFXConditions.push_back(std::make_unique<VFXStatCondition>(effect, statType));
    };
    const auto other = [this](ConditionKind kind, const std::type_info& effect) {
        VFXConditions.push_back(std::make_unique<VFXCondition>(kind, effect));
    };
    // Order counts between bindings of one stat: GetUnitVFXCondtion returns the first match,
    // whereas ManualUpdate visits each of them.
    stat(typeid(SpellFXDeathMarchSustainController), DestructibleStatType::AttackSpeed);
    stat(typeid(SpellFXFastAttackSustainController), DestructibleStatType::AttackSpeed);
    other(ConditionKind::Freeze, typeid(SpellFXFreezeSustainController));
    other(ConditionKind::SpellShield, typeid(SpellFXSpellShieldSustainController));
    other(ConditionKind::Root, typeid(SpellFXRootsController));
    other(ConditionKind::Stun, typeid(SpellFXStunConditionController));
    other(ConditionKind::Immobilize, typeid(SpellFXSpiderWebController));
}

// Giving the same answer step after step does not disturb an effect: Activate goes to the pool
// only while both flags of the binding are down, and Deactivate on an idle binding finds nothing
// to release.
void UnitVFXController::ManualUpdate() {
    const UnitController& unit = *unitController;
    const ConditionController& conditions = unit.conditions();
    for (const auto& binding : VFXConditions) {
        if (const auto* stat = dynamic_cast<const VFXStatCondition*>(binding.get())) {
            // A stat condition can be present and still ask for no visual, so its flag is checked
            // too; for the plain kinds below, presence is enough.
            const auto* own = conditions.GetStatCondition(stat->statType);
            // Aura and own condition set separate flags. A unit that walks out of an aura but
            // still has its own visible condition keeps the same effect, because only the aura
            // flag falls.
            SetShown(*binding, UnitManager::instance()->HasStatAura(unit, stat->statType), true);
            SetShown(*binding, own && own->enableVisualEffect, false);
        } else {
            SetShown(*binding, conditions.GetCondition(binding->conditionType) != nullptr, false);
        }
    }
}

void UnitVFXController::Show(ISustainVFXController& effect, PlayerController*) {
    effect.Activate(*unitController);
}

void UnitVFXController::OnUnitRemove() {
    for (const auto& binding : VFXConditions) binding->ForceRemoveSpell();
    // The list is emptied before the loop. An effect going back to its pool calls
    // UnregisterAbilityEffect, and erasing from the list being walked would break the loop's
    // iterators.
    for (const Ref<AbilityVFXController>& effect : std::exchange(activeAbilityEffects, {}))
        effect->Remove();
}

void UnitVFXController::TriggerAbilityVFX(const UnitAbility& unitAbility, UnitController& owner,
                                          const UnitList& targets) {
    const Ref<AbilityVFXController> effect = TakeAbilityEffect(unitAbility.visualEffect);
    if (!effect) return;
    effect->Init(owner, targets, &unitAbility);
    // One that had nothing to show is back already, and may be another unit's next.
    if (!effect->isInPool) activeAbilityEffects.push_back(effect);
}

// An effect that is not in the list is no error: it may have finished inside its own Init, before
// it was listed, or be going back after OnUnitRemove emptied the list.
void UnitVFXController::UnregisterAbilityEffect(AbilityVFXController* vfx) {
    std::erase_if(activeAbilityEffects, [vfx](const auto& effect) { return effect.get() == vfx; });
}

void UnitVFXController::ShrinkAndGrow(bool goingIn) {
    if (goingIn) {
        unitController->animationController->DoChangeLaneAnimation();
    } else if (const auto gust = PoolManager::GetPoolable<UnitVFXEvacuateController>()) {
        // The gust returns itself to the pool, so it is not tracked here. If the pool has none,
        // the arrival simply goes without.
        gust->Init(*unitController);
    }
}

// Finds the shield by the type of the effect on show, not by the condition. A binding that shows
// nothing yields null, which fails the cast, so a hit without a visible shield does nothing.
void UnitVFXController::ActivateSpellShieldImpactVFX() {
    for (const auto& binding : VFXConditions) {
        if (dynamic_cast<const SpellFXSpellShieldSustainController*>(binding->shownEffect())) {
            binding->TriggerConditionEffect(0);
        }
    }
}

}  // namespace gorath
