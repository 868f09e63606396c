#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace gorath {

class Sprite;

/// What lines and trails share: a strip through points, turned toward the camera, with u along it.
/// With neither a sprite nor a textured material it is plain, with soft sides.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Fields<RibbonRenderer>& fields);

    /// In world units.
    float width = 0.2f;
    /// Both run over the length, in 0..1. The curve multiplies the width.
    Curve widthOverLength = Curve::Constant(1);
    Gradient colorOverLength;
    std::shared_ptr<Sprite> sprite;
    float additive = 0;

protected:
    void SubmitRibbon(DrawList& list, std::span<const Vector3> worldPoints);

private:
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace gorath
