/*
 * Shows a shot by running one lane's trail: Activate() or Test() starts a task that mirrors the
 * renderer, enables it, scrolls and fades its material frame by frame, and hides it through
 * OnDone(). The lane id is the index into the renderers, and at() throws for a lane that has none.
 */
#include "battle/presentation/scenery/towers/CannonTrailController.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/simulation/cannons/CannonController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(CannonTrailController);

void CannonTrailController::Describe(Fields<CannonTrailController>& fields) {
    fields.Base<Component>();
    fields.Add("rends", &CannonTrailController::rends);
    fields.Add("uvScroll", &CannonTrailController::uvScroll);
    fields.Add("alphaCurve", &CannonTrailController::alphaCurve);
    fields.Add("effectDuration", &CannonTrailController::effectDuration);
}

// Needs a tower with an owner. Lane and side are read here, so a later change of owner leaves a
// running trail as it is.
void CannonTrailController::Activate(const CannonController& owner) {
    StartTask(CoShow(owner.laneID(), owner.cannonOwner->isLocalPlayer()));
}

void CannonTrailController::Test(int id) {
    StartTask(CoShow(id, false));
}

Task CannonTrailController::CoShow(int id, bool isLocal) {
    const Ref<Renderer> trail = rends.at(id);
    trail->transform()->SetLocalScale({isLocal ? -1.0f : 1.0f, 1, 1});
    const std::shared_ptr<Material> material = trail->material();
    trail->SetEnabled(true);
    // With the default of 1.4, t gains 1 / 1.4 a second and reaches 1.4 after 1.96 s.
    for (float t = 0; t < effectDuration; t += Time::deltaTime() / effectDuration) {
        material->SetFloat("_Alpha", alphaCurve.Evaluate(t));
        material->SetMainTextureOffset({0, uvScroll.Evaluate(t)});
        co_await NextFrame();
    }
    OnDone(id);
}

void CannonTrailController::OnDone(int id) {
    rends.at(id)->SetEnabled(false);
}

void CannonTrailController::ToggleAll(bool on) {
    for (Renderer* trail : rends) trail->SetEnabled(on);
}

}  // namespace gorath
