/*
 * Marks the gain or loss of one health dot by borrowing a burst from the pool of UIUnitManager.
 * UIUnitHPManager owns the row and calls Init for a gain and Burst for a loss.
 */
#include "battle/hud/units/UIHPDotController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/units/UIHPDotEffectController.h"
#include "battle/hud/units/UIUnitManager.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

void UIHPDotController::Describe(Fields<UIHPDotController>& fields) {
    fields.Base<Poolable>();
    fields.Add("image", &UIHPDotController::image);
}
GORATH_REGISTER(UIHPDotController);

void UIHPDotController::Init() {
    StartTask(CoArrive());
}

Task UIHPDotController::CoArrive() {
    // The row calls Init before it has placed the new dot, and a burst copies the dot's position,
    // so it must wait until the layout is done.
    co_await NextFrame();
    Burst(false);
}

void UIHPDotController::Burst(bool isRed) {
    GameObjectPoolController& bursts = *UIUnitManager::instance()->uiDotEffectPool;
    if (bursts.IsPoolEmpty()) return;
    // Beside the row, where it outlives the dot.
    Borrow<UIHPDotEffectController>(bursts, transform()->parent()->parent())->Init(*this, isRed);
}

}  // namespace gorath
