#pragma once

#include <memory>

#include "base/math/Curve.h"

namespace gorath {

class Mesh;
template <class T>
class Fields;

/// A band along part of a circle, for the HUD's swirls and trails. Angles are in degrees.
struct ArcMesh {
    static void Describe(Fields<ArcMesh>& fields);

    std::shared_ptr<Mesh> Build() const;

    float radius = 0;
    float from = 0;
    float to = 360;
    /// Over the length, in 0..1.
    Curve width;
    /// The texture's u runs along the band, unless this makes it v.
    bool runsAlongV = false;
};

}  // namespace gorath
