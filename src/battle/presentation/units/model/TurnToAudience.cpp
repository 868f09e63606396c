#include "battle/presentation/units/model/TurnToAudience.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

/// How nearly a shoulder must point at the camera for the unit to count as marching across.
constexpr float sideOn = 0.95f;

}  // namespace

GORATH_REGISTER(TurnToAudience);

void TurnToAudience::Describe(Fields<TurnToAudience>& fields) {
    fields.Base<Component>();
    fields.Add("degrees", &TurnToAudience::degrees);
    fields.Add("lean", &TurnToAudience::lean);
}

void TurnToAudience::Awake() {
    mesh = GetComponentInParent<SkinnedMeshRenderer>();
    // Only the picture depends on it, so a match that is not drawn pays nothing.
    RenderScene::current().willDraw.Connect(this, &TurnToAudience::Turn);
}

void TurnToAudience::Turn() {
    // Nearly all models of a battle are hidden.
    if (mesh && !mesh->enabled()) return;
    const Ref<Transform> body = transform()->parent();
    if (!isActiveAndEnabled() || !body) return;

    const float rightToCamera = -body->localToWorld().MultiplyVector(Vector3::right).normalized().z;
    const bool isMarching = std::abs(rightToCamera) > sideOn;
    const float way = isMarching ? std::copysign(1.0f, rightToCamera) : 0;
    transform()->SetLocalRotation(Quaternion::Euler(0, 0, lean * way) *
                                  Quaternion::Euler(0, degrees * way, 0));
    transform()->SetLocalScale({way > 0 ? -1.0f : 1.0f, 1, 1});
}

}  // namespace gorath
