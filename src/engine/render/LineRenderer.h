#pragma once

#include <vector>

#include "engine/render/RibbonRenderer.h"

namespace gorath {

/// Draws a ribbon through given points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    void Submit(DrawList& list) override;
    /// Adds points where there are too few.
    void SetPosition(int index, Vector3 position);

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
};

}  // namespace gorath
