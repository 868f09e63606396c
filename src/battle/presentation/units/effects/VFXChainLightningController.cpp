/*
 * Draws beams from a caster to a list of units, in one of four materials. Each Become method sets
 * the owner, works out the units and hands them to ShowBeams, which runs as a task of its own and
 * returns the effect to the pool after four seconds. Units and beams are matched by index, so a
 * unit that should get no beam is blanked and not erased. Show is the plain lightning case.
 */
#include "battle/presentation/units/effects/VFXChainLightningController.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/beams/SkinnedTrailController.h"
#include "battle/presentation/units/effects/AbilityEffects.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitImpactFlashController.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/abilities/effects/AbilityStatChange.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr float flashSeconds = 0.1f;
constexpr float vampireDelay = 0.4f;

// Keeps the length of the list: A, B, C without B becomes A, empty, C, so C still has beam 2 and
// beam 1 stays dark.
void Blank(UnitList& units, const Ref<UnitController>& unit) {
    std::ranges::replace(units, unit, Ref<UnitController>());
}

}  // namespace

GORATH_REGISTER(VFXChainLightningController);

void VFXChainLightningController::Describe(Fields<VFXChainLightningController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("targetEffectColor", &VFXChainLightningController::targetEffectColor);
    fields.Add("colorationCurve", &VFXChainLightningController::colorationCurve);
    fields.Add("lightningMat", &VFXChainLightningController::lightningMat);
    fields.Add("necroMat", &VFXChainLightningController::necroMat);
    fields.Add("healerMat", &VFXChainLightningController::healerMat);
    fields.Add("vampireMat", &VFXChainLightningController::vampireMat);
}

void VFXChainLightningController::Awake() {
    trails = GetComponentsInChildren<SkinnedTrailController>(true);
    anim = GetComponentInChildren<Animator>(true);
}

Task VFXChainLightningController::Show(UnitList targetList, const UnitAbility* unitAbility) {
    BecomeLightningSpell(*owner, std::move(targetList), unitAbility);
    co_return;
}

void VFXChainLightningController::BecomeLightningSpell(UnitController& caster, UnitList targetList,
                                                       const UnitAbility*) {
    owner = &caster;
    // The unit that takes the blow itself needs no beam.
    if (!owner->currentTargets.empty()) Blank(targetList, owner->currentTargets.front());
    // Cut or padded to the number of beams, so with three beams and five units the last two get
    // neither beam nor flash. The blanked unit keeps its place in that count. Padding is empty,
    // hence the check in the loop.
    targetList.resize(trails.size());
    for (const Ref<UnitController>& unit : targetList) {
        if (!unit) continue;
        unit->modelController->activeModel->GetFlashController()->DoVFXFlash(
            targetEffectColor, flashSeconds, colorationCurve);
    }
    TurnForSide();
    lightningTargets.clear();
    StartTask(ShowBeams(std::move(targetList), lightningMat));
}

void VFXChainLightningController::BecomeNecroSpell(UnitController& caster, const UnitList& targets,
                                                   const UnitAbility*) {
    owner = &caster;
    StartTask(ShowBeams(targets, necroMat));
}

void VFXChainLightningController::BecomeHealerSpell(UnitController& caster, const UnitList&,
                                                    const UnitAbility* unitAbility) {
    owner = &caster;
    UnitList mended = FindReached(unitAbility);
    // Counted before the caster is blanked: one who mends only himself still gets the burst,
    // though no beam.
    const int bursts = mended.empty() ? 0 : 1;
    Blank(mended, owner);
    StartTask(ShowBeams(std::move(mended), healerMat, bursts));
}

void VFXChainLightningController::BecomeVampireSpell(UnitController& caster, const UnitList&,
                                                     const UnitAbility* unitAbility) {
    // Set at once, since the delayed call reads the owner when it comes to run. That call also
    // holds the ability by plain pointer, so the ability must still exist 0.4 s from now.
    owner = &caster;
    // The burst plays once for each entry of the ability that drains.
    CallLater("Drain", vampireDelay, [this, unitAbility] {
        // On even for an ability with nothing to drain, which then bursts no times.
        ToggleAnimator(true);
        const auto bursts = static_cast<int>(FindEffects<AbilityStatChange>(unitAbility).size());
        // The burst count covers all the entries, but the beams go to the units of the last one
        // alone: two entries give two bursts and one set of beams.
        StartTask(ShowBeams(FindReached(unitAbility), vampireMat, bursts));
    });
}

Task VFXChainLightningController::ShowBeams(UnitList units, std::shared_ptr<Material> material,
                                            int bursts) {
    transform()->SetPosition(ownerAnchor()->position());
    for (int burst = 0; burst < bursts; ++burst) Play();
    // Makes every beam index valid for the list as well; beams beyond its end find an empty entry.
    units.resize(trails.size());
    for (std::size_t i = 0; i < trails.size(); ++i) {
        // Switched both ways at each showing, so a beam left on by an earlier one goes dark when
        // it has no unit now.
        trails[i]->Toggle(units[i] != nullptr);
        if (!units[i]) continue;
        trails[i]->GetComponent<Renderer>()->SetSharedMaterial(material);
        trails[i]->AlignWithTarget(*units[i]->transform());
    }
    co_await ReturnAfter(4);
}

UnitList VFXChainLightningController::FindReached(const UnitAbility* unitAbility) const {
    const auto entries = FindEffects<AbilityStatChange>(unitAbility);
    // Without an entry the list is empty, and ShowBeams then turns all the beams off.
    return entries.empty() ? UnitList() : UnitsReachedBy(*entries.back(), *owner, true);
}

}  // namespace gorath
