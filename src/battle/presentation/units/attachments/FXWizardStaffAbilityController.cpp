/*
 * Adds an automatic flare to the charging base, started from the charge itself rather than by an
 * outside call. The optional alpha script is switched together with the animator.
 */
#include "battle/presentation/units/attachments/FXWizardStaffAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/render/AlphaParameterControl.h"
#include "engine/animation/Animator.h"

namespace gorath {
namespace {

constexpr float flareCharge = 0.98f;
constexpr float flareSeconds = 1.5f;

}  // namespace

GORATH_REGISTER(FXWizardStaffAbilityController);

void FXWizardStaffAbilityController::Describe(Fields<FXWizardStaffAbilityController>& fields) {
    fields.Base<ChargingStaff>();
    fields.Add("chargeAnim", &FXWizardStaffAbilityController::chargeAnim);
    fields.Add("releaseAnim", &FXWizardStaffAbilityController::releaseAnim);
    fields.Add("alphaScript", &FXWizardStaffAbilityController::alphaScript);
}

void FXWizardStaffAbilityController::ShowCharge(float charge) {
    // A charge of 0.97 still plays normally, while 0.98 starts the flare. Releasing before the
    // base call makes the base skip "charge" in this same frame, so it cannot replace "impact".
    if (charge >= flareCharge && !isReleasePlaying()) Release("impact", flareSeconds);
    ChargingStaff::ShowCharge(charge);
}

void FXWizardStaffAbilityController::ToggleAnimator(bool toggle) {
    ChargingStaff::ToggleAnimator(toggle);
    if (alphaScript) alphaScript->SetEnabled(toggle);
}

}  // namespace gorath
