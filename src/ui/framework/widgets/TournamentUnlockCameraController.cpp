/*
 * Casts a ray straight ahead in each update and starts the fade of the object it hits, if that
 * carries a FadeDownAlpha.
 */
#include "ui/framework/widgets/TournamentUnlockCameraController.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "ui/framework/widgets/FadeDownAlpha.h"

namespace gorath {

void TournamentUnlockCameraController::Describe(Fields<TournamentUnlockCameraController>& fields) {
    fields.Base<Component>();
    fields.Add("raycastDistance", &TournamentUnlockCameraController::raycastDistance);
}
GORATH_REGISTER(TournamentUnlockCameraController);

void TournamentUnlockCameraController::Update() {
    const auto hit =
        Physics::Raycast({transform()->position(), transform()->forward()}, raycastDistance);
    if (!hit) return;
    const Ref<FadeDownAlpha> fader = hit->collider->GetComponent<FadeDownAlpha>();
    // The ray can meet the same model for many frames while it fades. Without this list each of
    // those frames would start another tween on it.
    if (!fader || std::ranges::find(faders, fader) != faders.end()) return;
    fader->FadeDown();
    faders.push_back(fader);
}

}  // namespace gorath
