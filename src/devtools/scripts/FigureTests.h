#pragma once

// Scripts for trying a figure's animations and an element's drag by hand.

#include <vector>

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class BoneLocatorScript;
class ClipPlayer;
class ParticleSystem;

/// Grows the hydra's necks one after another, on the space key.
class DevHydraTest : public Component {
public:
    static void Describe(Fields<DevHydraTest>& fields);

    Task DoTheWholeThing();
    void OnTargetUnitKilled(int neck);
    void Reset();

    std::vector<Ref<BoneLocatorScript>> neckBones;
    std::vector<Ref<ParticleSystem>> particles;
    int headCount = 1;
    Vector3 minScale = Vector3::one * 0.0001f;
    float scaleDuration = 1;
    Ease easingType = Ease::ExpoOut;
    float playParticlesAfterSeconds = 0.4f;
    int idx = 0;

private:
    void Start() override;
    void Update() override;

    Ref<ClipPlayer> animation;
};

/// A canvas element that follows the pointer and, let go, flies home in an arc, destroying what
/// lies under the point where it was let go.
class DragTestButtonController : public Component, public DragHandler {
public:
    static void Describe(Fields<DragTestButtonController>& fields);

    Vector3 home() const { return rememberedPosition; }

private:
    void Start() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Vector3 rememberedPosition;
};

}  // namespace gorath
