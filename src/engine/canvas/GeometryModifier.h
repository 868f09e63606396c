#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Quads.h"

namespace gorath {

/// Reshapes or replaces the triangles of the graphic on its object whenever they are built.
/// Several modifiers apply in the order of the components.
class GeometryModifier : public Component {
public:
    virtual void Modify(VertexList& vertices) = 0;

protected:
    /// Has the graphic built again; for when this modifier's settings have changed.
    void MarkGraphicDirty();

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
};

}  // namespace gorath
