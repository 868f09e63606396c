#pragma once

#include <memory>

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

class Texture;

/// The caster's flag, planted on a tower. Nothing shows where a dug-in unit foils the spell.
class SpellFXCaptureTower : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXCaptureTower>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    /// Needs a target: at a bare position it only reports the mistake.
    void Init(Vector3 worldPosition, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    void ResetPoolable() override;

private:
    std::shared_ptr<Texture> localTexture;
    std::shared_ptr<Texture> remoteTexture;
    Renderers renderers;
};

}  // namespace gorath
