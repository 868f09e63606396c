#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "engine/scene/Component.h"

namespace gorath {

class CannonController;
class Renderer;

/// Draws the towers' shots on their way to a village. The trails are made for the remote side.
class CannonTrailController : public Component {
public:
    static void Describe(Fields<CannonTrailController>& fields);

    void Activate(const CannonController& owner);
    /// Shows a trail as for the remote side.
    void Test(int id);
    void ToggleAll(bool on);
    /// Hides the trail of lane `id`.
    void OnDone(int id);

private:
    void Start() override { ToggleAll(false); }
    Task CoShow(int id, bool isLocal);

    /// By lane.
    std::vector<Ref<Renderer>> rends;
    /// The curves are read from 0 to `effectDuration`, which takes the square of it in seconds.
    Curve uvScroll;
    Curve alphaCurve;
    float effectDuration = 1.4f;
};

}  // namespace gorath
