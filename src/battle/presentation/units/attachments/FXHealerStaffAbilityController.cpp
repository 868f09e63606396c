#include "battle/presentation/units/attachments/FXHealerStaffAbilityController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(FXHealerStaffAbilityController);

void FXHealerStaffAbilityController::PlayReleaseAnimation() {
    Release("release", 0.61f);
}

}  // namespace gorath
