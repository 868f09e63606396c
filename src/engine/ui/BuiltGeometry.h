#pragma once

#include "engine/ui/Quads.h"

namespace gorath {

/// The triangles of one interface element, kept from one drawing to the next until the area, the
/// colour or the element itself asks for them to be built again.
class BuiltGeometry {
public:
    void MarkDirty() { isDirty = true; }

    /// The kept triangles, or those that `fill` builds into an empty list. `hasChanged` is asked
    /// only when nothing else has changed, since an element's own test may cost more.
    template <class HasChanged, class Fill>
    const VertexList& For(Rect area, Color color, HasChanged&& hasChanged, Fill&& fill) {
        if (!isDirty && area == builtArea && color == builtColor && !hasChanged()) return vertices;
        isDirty = false;
        builtArea = area;
        builtColor = color;
        vertices.clear();
        fill(vertices);
        return vertices;
    }

private:
    VertexList vertices;
    Rect builtArea;
    Color builtColor;
    bool isDirty = true;
};

}  // namespace gorath
