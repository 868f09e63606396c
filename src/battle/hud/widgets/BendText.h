#pragma once

#include "engine/canvas/GeometryModifier.h"
#include "engine/ui/Quads.h"

namespace gorath {

/// Bends the text on its object along a circle whose centre lies `radius` below it.
class BendText : public GeometryModifier {
public:
    static void Describe(Fields<BendText>& fields);

    void Modify(VertexList& vertices) override;
    /// Called before the text changes. The bend is redone with every rebuild, so nothing is kept.
    void PrepareForRefresh() {}

    float radius = 1;

private:
    /// The vertices being bent.
    VertexList vertList;
};

}  // namespace gorath
