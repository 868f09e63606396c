#pragma once

#include "engine/canvas/GeometryModifier.h"
#include "engine/ui/Quads.h"

namespace gorath {

/// Bends the text on its object along a circle whose centre lies `radius` below it.
class BendText : public GeometryModifier {
public:
    static void Describe(Fields<BendText>& fields);

    void Modify(VertexList& vertices) override;

    float radius = 1;
};

}  // namespace gorath
