#pragma once

#include <string_view>

#include "bake/model/Surface.h"
#include "bake/model/Value.h"

namespace gorath::bake {

/// What a kind of shape is made from.
struct ShapeRequest {
    Value main;       ///< The value of the key that names the kind.
    Value entry;      ///< The whole entry, for its options.
    float scale = 1;  ///< How much it will be enlarged.
    float detail = 1;

    /// How many sides make a circle of this radius look round, unless the entry says.
    int Sides(float radius) const;
    /// How many pieces a curve gets between two of its points, unless the entry says.
    int Steps() const;
};

struct ShapeKind {
    std::string_view name;
    std::string_view options;
    Surface (*make)(const ShapeRequest&);
};

/// Null when `name` is not a kind of shape.
const ShapeKind* FindShapeKind(std::string_view name);

Surface MakeTube(const ShapeRequest& request);
Surface MakeSlab(const ShapeRequest& request);

/// Applies the entry's `taper`, `rough`, `curve` and `bend`, in that order.
void Deform(Surface& surface, const Value& entry);

}  // namespace gorath::bake
