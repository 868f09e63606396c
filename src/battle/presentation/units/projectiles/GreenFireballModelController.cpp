/*
 * Shows a fireball's flames during flight and swaps them for a pooled splash on impact. Init must
 * come before OnImpact, which reads the target from the projectile stored there.
 */
#include "battle/presentation/units/projectiles/GreenFireballModelController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/projectiles/HitSplashVFX.h"
#include "battle/simulation/projectiles/ProjectileController.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {

GORATH_REGISTER(GreenFireballModelController);

void GreenFireballModelController::Describe(Fields<GreenFireballModelController>& fields) {
    fields.Base<ProjectileModelController>();
    fields.Add("flames", &GreenFireballModelController::flames);
}

void GreenFireballModelController::Init(ProjectileController& projectile) {
    projectileController = &projectile;
    // Lit afresh, or its flames would stretch all the way from the pool.
    flames->SetActive(false);
    flames->SetActive(true);
}

void GreenFireballModelController::OnImpact() {
    flames->SetActive(false);
    if (const auto splash = PoolManager::GetPoolable<HitSplashVFX>()) {
        // The target is read at the moment of impact; when it is null, the splash plays where it
        // stands.
        splash->Init(projectileController->target);
    }
}

}  // namespace gorath
