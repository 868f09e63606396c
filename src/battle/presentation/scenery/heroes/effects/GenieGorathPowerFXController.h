#pragma once

#include <vector>

#include "base/math/Vector3.h"
#include "battle/presentation/scenery/heroes/effects/GorathPowerFXController.h"

namespace gorath {

class Renderer;

/// The djinn's power: a storm over the whole battlefield, blowing from her side.
class GenieGorathPowerFXController : public GorathPowerFXController {
public:
    static void Describe(Fields<GenieGorathPowerFXController>& fields);

    void Show() override;
    void Stop() override;

private:
    void Start() override;
    void ToggleRenderers(bool on);
    Task StopAfterWait();

    /// Stands at the world's origin, turned half round, and is made for the remote side.
    Ref<GameObject> fxPrefab;
    float dur = 3.367f;
    /// `dur`, as it stood when the effect was made.
    TaskWait waitTime = Seconds(3.367f);

    Ref<Transform> fx;
    Vector3 remoteScale;
    std::vector<Ref<Renderer>> allRenderers;
};

}  // namespace gorath
