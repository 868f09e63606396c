#include "battle/hud/village/UICannonController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/units/UIFollowWorldObject.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Globals.h"

namespace gorath {

void UICannonController::Describe(Fields<UICannonController>& fields) {
    fields.Base<Component>();
    fields.Add("crosshairTransform", &UICannonController::crosshairTransform);
    fields.Add("imageCrosshairBackground", &UICannonController::imageCrosshairBackground);
}
GORATH_REGISTER(UICannonController);

void UICannonController::Awake() {
    canvasFollower = GetComponent<UIFollowWorldObject>();
    imageCrosshairBackground->color = Globals::playerColorLocal;
    ToggleCrosshairs(false);
}

void UICannonController::ToggleCrosshairs(bool on) {
    ShowCrosshair(*crosshairTransform, on, false);
    // Placed at once: switched on after this frame's step, it would show for a frame where it
    // was last put, and the battle camera has moved since.
    if (on) canvasFollower->ManualUpdate();
}

void UICannonController::ManualUpdate() {
    if (!crosshairTransform->gameObject()->activeSelf()) return;
    canvasFollower->ManualUpdate();
    crosshairTransform->Rotate({0, 0, 100 * Time::deltaTime()});
}

}  // namespace gorath
