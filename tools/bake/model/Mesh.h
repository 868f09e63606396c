#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/model/Skeleton.h"

namespace gorath::bake {

struct Vertex {
    vec3 position{};
    vec3 normal{};
    Paint paint{};
    float glow = 0;
    float gloss = 0;
    float sway = 0;
    float occlude = 1;  ///< How much of the baked shade it takes.
    std::array<int, 2> bones{};
    float blend = 0;  ///< The second bone's share.
};

using Triangle = std::array<Vertex, 3>;
using Triangles = std::vector<Triangle>;

/// The bones that move any vertex, in order.
std::vector<int> BonesInUse(const Triangles& triangles, const Skeleton& skeleton);

/// The engine's mesh file, with equal vertices shared. Its bones are those of `BonesInUse`.
std::string EncodeMesh(const Triangles& triangles, const Skeleton& skeleton);

/// The triangles as moved by one matrix for each bone.
Triangles Skinned(Triangles triangles, const std::vector<mat4>& bones);

}  // namespace gorath::bake
