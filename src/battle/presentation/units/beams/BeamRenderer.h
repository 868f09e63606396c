#pragma once

#include "base/math/Vector3.h"
#include "engine/render/RibbonRenderer.h"

namespace gorath {

class DrawList;

/// Draws a ribbon between two objects: straight, arched like a stream or crackling like lightning.
class BeamRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<BeamRenderer>& fields);

    void Submit(DrawList& list) override;

private:
    Ref<Transform> from;
    Ref<Transform> to;
    /// Added to the far end, in the world: units are aimed at by their feet.
    Vector3 toOffset;
    /// How far the middle rises, and how far the points stray, in world units.
    float arch = 0;
    float crackle = 0;
    float cracklesPerSecond = 20;
};

}  // namespace gorath
