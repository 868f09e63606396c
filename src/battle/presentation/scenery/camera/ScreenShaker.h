#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class InGameCameraController;

/// Lets a clip or a button ask for a light shake of the battle's camera.
class ScreenShaker : public Component {
public:
    static void Describe(Fields<ScreenShaker>& fields);

    void RequestScreenShake();

private:
    void Start() override;

    Ref<InGameCameraController> cam;
};

}  // namespace gorath
