#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Image;
class Transform;
class UIFollowWorldObject;

/// The crosshair over a tower that a spell is aimed at.
class UICannonController : public Component {
public:
    static void Describe(Fields<UICannonController>& fields);

    void ToggleCrosshairs(bool on);
    void ManualUpdate();

private:
    void Awake() override;

    Ref<Transform> crosshairTransform;
    Ref<Image> imageCrosshairBackground;

    Ref<UIFollowWorldObject> canvasFollower;
};

}  // namespace gorath
