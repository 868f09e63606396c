/*
 * Implements the shared helpers that need engine types: touch scaling, layers, placement across
 * cameras, anchors and logging. The three log functions differ only in level and meet in one
 * private `Write`, and the short `CenterOnTransform` finds the two cameras and hands over to the
 * long one.
 */
#include "foundation/ExtensionMethods.h"

#include <cmath>
#include <string>

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/widgets/WidgetRect.h"
#include "platform/sdk/Platform.h"

namespace gorath::ExtensionMethods {
namespace {

void Write(LogLevel level, std::string_view message, Ref<const Component> context) {
    std::string line(message);
    if (context) line += " (" + context->gameObject()->path() + ")";
    gorath::Log::Write(level, line);
}

}  // namespace

int Range(RandomGenerator& rand, int min, int max) {
    return rand.Range(min, max);
}

Vector2 PlatormSpecificDelta(const Touch& touch) {
    if (Platform::current() != RuntimePlatform::Android) return touch.deltaPosition;
    // A touch is read once a frame, so its own time step is the frame's.
    const float factor = Time::deltaTime() / Time::unscaledDeltaTime();
    // At half speed the factor is 0.5, so a move of 10 counts as 5. A factor of 0 (time stopped),
    // infinity or NaN (a frame of no length) is not normal, and the move is then returned
    // unscaled.
    return touch.deltaPosition * (std::isnormal(factor) ? factor : 1);
}

void SetLayerRecursively(GameObject* object, int layer) {
    Ref(object)->SetLayer(layer);
    for (GameObject* child : object->children()) SetLayerRecursively(child, layer);
}

void CenterOnTransform(Transform* a, const Transform* b) {
    CenterOnTransform(a, b, FindCameraFor(*Ref(a)->gameObject()),
                      FindCameraFor(*Ref(b)->gameObject()));
}

void CenterOnTransform(Transform* a, const Transform* b, const Camera* camA, const Camera* camB) {
    const float z = Ref(a)->position().z;
    Vector3 onScreen = Ref(camB)->WorldToScreenPoint(Ref(b)->position());
    // The depth for the way back is that of `a` from its own camera, measured along z: `a` at 5
    // and the camera at -10 give 15. This takes `camA` to look along the z axis.
    onScreen.z = std::abs(z - Ref(camA)->transform()->position().z);
    const Vector3 point = camA->ScreenToWorldPoint(onScreen);
    a->SetPosition({point.x, point.y, z});
}

void UpdateAnchors(WidgetRect* rect, bool includeChildren) {
    Ref(rect)->UpdateAnchors();
    if (!includeChildren) return;
    for (const Ref<Transform>& child : rect->transform()->children()) {
        const Ref<WidgetRect> inner = child->GetComponent<WidgetRect>();
        // An unanchored child ends its branch: anchored rectangles below it are not reached.
        if (inner && inner->isAnchored()) UpdateAnchors(inner, true);
    }
}

void LogError(std::string_view msg, const Component* context) {
    Write(LogLevel::Error, msg, context);
}

void LogWarning(std::string_view msg, const Component* context) {
    Write(LogLevel::Warning, msg, context);
}

void Log(std::string_view msg, const Component* context) {
    Write(LogLevel::Info, msg, context);
}

}  // namespace gorath::ExtensionMethods
