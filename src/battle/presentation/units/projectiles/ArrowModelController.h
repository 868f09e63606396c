#pragma once

#include "battle/presentation/units/projectiles/ProjectileModelController.h"

namespace gorath {

class ProjectileController;
class TrailRenderer;

/// An arrow, whose trail shows only in flight.
class ArrowModelController : public ProjectileModelController {
public:
    void Init(ProjectileController& projectileController) override;
    void OnImpact() override;

private:
    void Awake() override;

    Ref<TrailRenderer> trail;
};

}  // namespace gorath
