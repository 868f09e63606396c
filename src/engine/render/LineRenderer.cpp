/*
 * Hands its points to the ribbon code in world space, turning a copy when they are local.
 */
#include "engine/render/LineRenderer.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<RibbonRenderer>();
    fields.Add("positions", &LineRenderer::positions);
    fields.Add("useWorldSpace", &LineRenderer::useWorldSpace);
}
GORATH_REGISTER(LineRenderer);

// A gap is filled with the new point: setting index 4 of two points makes points 2 to 4 equal. A
// negative index throws from `at`.
void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= int(positions.size())) positions.resize(index + 1, position);
    positions.at(index) = position;
}

void LineRenderer::Submit(DrawList& list) {
    if (useWorldSpace) return SubmitRibbon(list, positions);
    const Matrix4 toWorld = transform()->localToWorld();
    std::vector<Vector3> inWorld = positions;
    for (Vector3& point : inWorld) point = toWorld.MultiplyPoint(point);
    SubmitRibbon(list, inWorld);
}

}  // namespace gorath
