#include "battle/presentation/units/projectiles/ArrowModelController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/projectiles/ProjectileController.h"
#include "engine/render/TrailRenderer.h"

namespace gorath {

GORATH_REGISTER(ArrowModelController);

void ArrowModelController::Awake() {
    trail = GetComponent<TrailRenderer>();
    trail->SetEnabled(false);
}

void ArrowModelController::Init(ProjectileController&) {
    // An arrow that lost its way went back to the pool without an impact.
    trail->Clear();
    trail->SetEnabled(true);
}

void ArrowModelController::OnImpact() {
    trail->SetEnabled(false);
}

}  // namespace gorath
