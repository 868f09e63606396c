#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class Material;
class SkinnedTrailController;

/// Beams that fan out from a caster to the units that its lightning strikes.
class VFXChainLightningController : public AbilityVFXController {
public:
    static void Describe(Fields<VFXChainLightningController>& fields);

    /// Beams to the struck units but the one that the caster fights, and a flash on each.
    void BecomeLightningSpell(UnitController& caster, UnitList targetList,
                              const UnitAbility* unitAbility = nullptr);
    // The same beams in other colours. The last two find their units from the ability, and pass
    // over the targets.
    void BecomeNecroSpell(UnitController& caster, const UnitList& targets,
                          const UnitAbility* unitAbility = nullptr);
    void BecomeHealerSpell(UnitController& caster, const UnitList& targets,
                           const UnitAbility* unitAbility);
    void BecomeVampireSpell(UnitController& caster, const UnitList& targets,
                            const UnitAbility* unitAbility);
    void Remove() override { ReturnToPool(); }

private:
    void Awake() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    /// Each beam goes to the unit of its own index; an empty entry leaves it off.
    /// The burst plays `bursts` times over.
    Task ShowBeams(UnitList units, std::shared_ptr<Material> material, int bursts = 1);
    UnitList FindReached(const UnitAbility* unitAbility) const;

    std::vector<Ref<SkinnedTrailController>> trails;
    Color targetEffectColor = Color::white;
    Curve colorationCurve;
    /// Cleared at every showing; kept for nothing else.
    UnitList lightningTargets;
    std::shared_ptr<Material> lightningMat;
    std::shared_ptr<Material> necroMat;
    std::shared_ptr<Material> healerMat;
    std::shared_ptr<Material> vampireMat;
};

}  // namespace gorath
