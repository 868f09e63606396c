/*
 * Passes a parameterless shake request, exposed as a named operation, on to the camera rig with
 * fixed strength and length. The rig is looked up in Start; without one, requests do nothing.
 */
#include "battle/presentation/scenery/camera/ScreenShaker.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"

namespace gorath {

GORATH_REGISTER(ScreenShaker);

void ScreenShaker::Describe(Fields<ScreenShaker>& fields) {
    fields.Base<Component>();
    fields.Operation("RequestScreenShake", &ScreenShaker::RequestScreenShake);
}

void ScreenShaker::Start() {
    cam = FindComponent<InGameCameraController>();
}

void ScreenShaker::RequestScreenShake() {
    if (cam) cam->Shake(0.03f, 0.25f, 0);
}

}  // namespace gorath
