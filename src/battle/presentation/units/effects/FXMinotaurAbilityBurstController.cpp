#include "battle/presentation/units/effects/FXMinotaurAbilityBurstController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/effects/FXMinotaurAbilityGlowController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

GORATH_REGISTER(FXMinotaurAbilityBurstController);

Task FXMinotaurAbilityBurstController::Show(UnitList, const UnitAbility*) {
    const Ref<ModelInfo> model = owner->modelController->activeModel;
    if (const auto glow = model->GetComponentInChildren<FXMinotaurAbilityGlowController>())
        glow->Remove();
    PlaceAtOwner();
    // The crash is drawn ahead of the horns, so it must face the way that the remote side charges.
    MirrorForSide();
    Play();
    co_await ReturnAfter(2);
}

}  // namespace gorath
