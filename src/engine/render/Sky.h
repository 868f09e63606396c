#pragma once

#include <memory>
#include <vector>

#include "base/math/Gradient.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace gorath {

/// Fills what nothing else covers with a gradient.
class Sky : public Drawable {
public:
    static void Describe(Fields<Sky>& fields);

    void Submit(DrawList& list) override;

    /// From the bottom of the picture to its top.
    Gradient colors;

private:
    std::shared_ptr<Material> material;
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace gorath
