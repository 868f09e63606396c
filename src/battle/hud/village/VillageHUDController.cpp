/*
 * Makes two scene singletons known to reflection: one exposes a pool for damage numbers as a
 * field, the other adds no fields to those of its base.
 */
#include "battle/hud/village/VillageHUDController.h"

#include "base/reflect/Fields.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

void VillageHUDController::Describe(Fields<VillageHUDController>& fields) {
    fields.Base<Component>();
    fields.Add("villageDamagePool", &VillageHUDController::villageDamagePool);
}
GORATH_REGISTER(VillageHUDController);

void UIVillageHitMarkerManager::Describe(Fields<UIVillageHitMarkerManager>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(UIVillageHitMarkerManager);

}  // namespace gorath
