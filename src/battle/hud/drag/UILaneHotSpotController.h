#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class Camera;
class Image;
class LayoutRect;
class Renderer;
class Transform;

/// The drop zone of one lane. It lights the lane and marks what an orb would hit there.
class UILaneHotSpotController : public Component {
public:
    static void Describe(Fields<UILaneHotSpotController>& fields);

    /// The point of the HUD over a point of the battlefield, or zero when there is none.
    static Vector3 WorldToRect(Vector3 worldPostion, const Camera& mainCamera);

    /// Spans the zone between two points of the battlefield, and deactivates them.
    void Init(const Transform& topAnchor, const Transform& bottomAnchor);
    void Toggle(bool toggleBool, PlayerTargetType playerTarget, bool cannonSpell);
    void ToggleRenderer(bool toggle);
    Task DoFade(float targetAlpha, float duration);

    Ref<LayoutRect> rectTransform;
    int laneID = 0;
    /// The light on the lane, in the battle scene.
    Ref<Renderer> target;
    /// Authored with the zone; nothing reads them.
    Color color;
    Ref<Image> image;

private:
    void Awake() override;
    void Start() override;
    void MarkTargets(bool on, PlayerTargetType playerTarget, bool cannonSpell) const;

    Curve alphaCurve = Curve::Linear(0, 0, 1, 1);
    bool wasLastFrame = true;
    /// How long the light takes to come up, from the battle's tuning.
    float laneFadeUpDuration = 0.2f;
};

}  // namespace gorath
