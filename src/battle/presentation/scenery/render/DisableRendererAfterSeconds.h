#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Renderer;

/// Hides the first renderer on or below its object some time into the match.
class DisableRendererAfterSeconds : public Component {
public:
    static void Describe(Fields<DisableRendererAfterSeconds>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Hide();

    float lifeTime = 10;
    /// Also lets go of its material and texture.
    bool releaseMaterial = false;
    /// The first renderer on its object or below, found when the game starts.
    Ref<Renderer> renderer;
};

}  // namespace gorath
