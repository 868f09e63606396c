/*
 * Bends laid-out text by moving each vertex onto a ray from the circle's centre, with its height
 * kept as distance from the circle.
 */
#include "battle/hud/widgets/BendText.h"

#include "base/reflect/Fields.h"

namespace gorath {

void BendText::Describe(Fields<BendText>& fields) {
    fields.Base<Component>();
    fields.Add("radius", &BendText::radius);
}
GORATH_REGISTER(BendText);

void BendText::Modify(VertexList& vertices) {
    vertList = vertices;
    for (auto& vertex : vertList) {
        // With radius 3, a vertex at (4, 0) lands on (2.4, -1.2), while one at x 0 stays put.
        const Vector2 bent =
            Vector2{vertex.position.x, radius}.normalized() * (vertex.position.y + radius);
        vertex.position = {bent.x, bent.y - radius, 0};
    }
    vertices.swap(vertList);
}

}  // namespace gorath
