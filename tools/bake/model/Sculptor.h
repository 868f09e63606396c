#pragma once

#include <vector>

#include "bake/model/Shapes.h"
#include "bake/model/Solid.h"

namespace gorath::bake {

class RayCaster;

/// Walks a model's `shapes`, through groups, pieces, repeats and mirrors, and makes the solids.
class Sculptor {
public:
    /// `detail` multiplies the number of sides that round things get.
    Sculptor(const Skeleton& skeleton, const Node& pieces, float detail);

    std::vector<Solid> Sculpt(const Node& shapes, const Scope& scope);

private:
    /// What an entry inherits from those around it.
    struct Frame {
        const Scope* scope = nullptr;
        mat4 toModel{1};
        std::vector<int> bones;
        const RayCaster* host = nullptr;  ///< The nearest shape that it is `with`.
        bool isMirrored = false;
        bool wraps = false;
        int depth = 0;
    };

    void AddAll(const Node& entries, const Frame& frame);
    void AddCopies(const Node& entry, const Frame& frame);
    void AddOne(const Node& entry, Frame frame, bool mirrors, float spin);
    void AddPiece(const Node& piece, const Value& entry, Frame frame);
    void AddShape(const ShapeKind& kind, const Value& entry, const Frame& frame);

    void Place(const Value& entry, Frame& frame, bool mirrors, float spin) const;
    int BoneOf(const Value& name, const Frame& frame) const;

    const Skeleton& skeleton;
    const Node& pieces;
    float detail;
    std::vector<Solid> solids;
};

}  // namespace gorath::bake
