/*
 * Picks the child that a scroll view should settle on and springs the view there. Start hooks
 * Recenter to the end of each drag or wheel turn and runs it once for the initial position.
 * Recenter chooses by position and momentum together, then CenterOn replaces the momentum with a
 * spring. A DragScroll is required on this object or above it, since its lookup is dereferenced
 * unchecked.
 */
#include "engine/widgets/CenterOnChild.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {
namespace {

/// How far ahead a flick counts.
constexpr float foresightSeconds = 0.2f;

/// How far the view has to move for `target` to be in its middle.
float DistanceToCenter(const DragScroll& view, const Transform& target) {
    const Vector2 position = Flat(view.transform()->InverseTransformPoint(target.position()));
    return (view.panel()->localRect().center() - position)[IndexOf(view.axis)];
}

}  // namespace

void CenterOnChild::Describe(Fields<CenterOnChild>& fields) {
    fields.Base<Component>();
    fields.Add("springStrength", &CenterOnChild::springStrength);
}
GORATH_REGISTER(CenterOnChild);

void CenterOnChild::Recenter() {
    const DragScroll& view = *GetComponentInParent<DragScroll>();
    const float glide = view.currentMomentum[IndexOf(view.axis)] * foresightSeconds;
    const GameObject* nearest = nullptr;
    float leastMiss = Math::Infinity;
    for (const GameObject* child : gameObject()->children()) {
        // With a momentum of 500 the glide is 100 units, so a child 90 from the middle misses by
        // 10 and beats the one now centred, which misses by 100.
        const float miss = std::abs(DistanceToCenter(view, *child->transform()) - glide);
        if (child->activeSelf() && miss < leastMiss) {
            nearest = child;
            leastMiss = miss;
        }
    }
    // Without an active child the view stays put and `centered` keeps its value.
    if (nearest) CenterOn(*nearest->transform());
}

void CenterOnChild::CenterOn(const Transform& target) {
    DragScroll& view = *GetComponentInParent<DragScroll>();
    Vector3 position = view.transform()->localPosition();
    position[IndexOf(view.axis)] += DistanceToCenter(view, target);
    // Leftover momentum would have the view glide on against the spring.
    view.currentMomentum = {};
    PanelSpring::Begin(*view.gameObject(), position, springStrength);
    centered = target.gameObject();
    onCenter(centered);
}

void CenterOnChild::Start() {
    GetComponentInParent<DragScroll>()->onDragFinished.Connect(this, [this] {
        if (isActiveAndEnabled()) Recenter();
    });
    Recenter();
}

}  // namespace gorath
