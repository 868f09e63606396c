#pragma once

#include "base/math/Vector3.h"
#include "battle/presentation/scenery/conditions/ISustainVFXController.h"
#include "engine/tween/Tween.h"

namespace gorath {

class GameObject;

/// The dash lines of a unit that runs faster. No condition shows it yet; a template may name it.
class SpellFXFastRunController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXFastRunController>& fields);

    void Activate(UnitController& unit) override;
    /// It is shown on units only.
    void Activate(LaneController& /*lane*/, PlayerController* /*sender*/) override {}
    void Deactivate() override;
    void ResetPoolable() override;

    /// Pops up from nothing when shown. An effect may do without.
    Ref<GameObject> marker;

private:
    void Awake() override;

    Vector3 markerScale = Vector3::one;
    Tween grow;
};

}  // namespace gorath
