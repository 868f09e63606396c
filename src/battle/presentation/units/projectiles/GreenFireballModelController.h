#pragma once

#include "battle/presentation/units/projectiles/ProjectileModelController.h"

namespace gorath {

class ProjectileController;

/// A ball of green fire, which splashes on the unit that it hits.
class GreenFireballModelController : public ProjectileModelController {
public:
    static void Describe(Fields<GreenFireballModelController>& fields);

    void Init(ProjectileController& projectile) override;
    void OnImpact() override;

private:
    Ref<GameObject> flames;
    Ref<ProjectileController> projectileController;
};

}  // namespace gorath
